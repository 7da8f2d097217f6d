#pragma once

#include "ui/utils/Views.h"

namespace ui {

// A small arrow that keeps dropping from its origin for as long as it is visible.
class BouncingArrow : public Container {
public:
    void init() override;

    // Starts it again after it was hidden. A bounce that is under way goes on.
    void animate();

private:
    Ptr<Image> chevron = addChild(Assets::getImage("chevron_green"));
};

}  // namespace ui
