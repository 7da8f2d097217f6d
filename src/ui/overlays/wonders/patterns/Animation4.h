#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Springs up out of a slit, and again elsewhere after each touch short of the catch.
class Animation4 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    void onWonderGraphicInteractionComplete(Point catchPoint) override;
    void onWonderMissed() override;
    void springUp();

    Ptr<Container> slit;  // Holds the graphic, and clips it while it rises.
    ScheduledCall timeOut;
};

}  // namespace ui
