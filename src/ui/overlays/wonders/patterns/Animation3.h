#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Wavy passes from side to side. A touch short of the catch sends it back from the far side.
// Its custom values are the wave's height, as a share of the range, and the half-waves of a pass.
class Animation3 : public Animation {
public:
    using Animation::Animation;
    void init() override;

private:
    void start() override;
    void onWonderGraphicInteractionComplete(Point catchPoint) override;
    void pass();
    void onPassEnd();

    int moveCount = 0;
    bool movingRight = true;  // As the pass before was.
};

}  // namespace ui
