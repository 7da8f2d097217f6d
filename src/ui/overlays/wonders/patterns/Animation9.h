#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Grows in the middle of the screen, swells slowly, then shrinks away.
class Animation9 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    void onWonderMissed() override;
};

}  // namespace ui
