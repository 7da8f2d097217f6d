#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Level passes from side to side, each at a new height. It may take several touches.
class Animation2 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    void onWonderGraphicInteractionComplete(Point catchPoint) override;
    void pass();
    void onPassEnd();

    int moveCount = 0;
};

}  // namespace ui
