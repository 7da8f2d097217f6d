#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Stands still, low in the band. Once touched, it waits for the remaining touches without limit.
class Animation10 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    void onWonderGraphicInteractionComplete(Point catchPoint) override;

    ScheduledCall missTimer;
};

}  // namespace ui
