#pragma once

#include "ui/utils/Views.h"

namespace ui {

// A band of light that crosses a button or a row every three seconds. It is laid over the button, at its top left
// corner, and lets touches through.
class WelcomeButtonShine : public Container {
public:
    static constexpr int TYPE_WHITE = 1;
    static constexpr int TYPE_BLUE = 2;
    static constexpr int TYPE_GREY = 3;

    // The size is that of the area to cross, in screen pixels.
    WelcomeButtonShine(int type, double width, double height);
    void init() override;

private:
    void startSweep();

    Ptr<Image> light;
    double sweptWidth;
};

}  // namespace ui
