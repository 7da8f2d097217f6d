#pragma once

#include "ui/utils/Views.h"

namespace ui {

// A gradient from one colour at the top to another, stretched over the control.
class GradientBackground : public Control {
public:
    static constexpr double DEFAULT_OPACITY = 0.95;

    GradientBackground(uint32_t color1, uint32_t color2, double opacity = DEFAULT_OPACITY);

protected:
    void draw() override;

private:
    Ptr<Image> image;
};

}  // namespace ui
