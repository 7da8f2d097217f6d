#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Flies from a corner to the middle, and waits there.
class Animation7 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    void onArrived();

    static constexpr double fallingTime = 0.7;
};

}  // namespace ui
