#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Drops from the top edge, or rises from the bottom one, to the middle; shakes there and waits.
class Animation6 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    void onArrived();
    void giveUp();

    static constexpr double fallingTime = 0.7;
};

}  // namespace ui
