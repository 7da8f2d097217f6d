/*
 * Chains level passes until `count` of them are complete or enough touches have come. Touches
 * before the last one leave the pass running.
 */
#include "ui/overlays/wonders/patterns/Animation2.h"

#include "platform/core/Random.h"

namespace ui {

void Animation2::start() {
    const Rect lanes = getOutsideBoundsForGraphic(*mainGraphic);
    mainGraphic->setX(coinToss() ? lanes.x : lanes.right());
    pass();
}

void Animation2::pass() {
    resetPose();
    const Rect lanes = getOutsideBoundsForGraphic(*mainGraphic);
    // The side is read from where the last pass ended. With a stage 1000 wide and a graphic of
    // 100, the ends are -50 and 1050, so a pass that ended at 1050 is followed by one from the
    // right.
    const bool fromLeft = mainGraphic->x() <= 0;
    mainGraphic->setPosition(fromLeft ? lanes.x : lanes.right(),
                             lanes.y + (rangeY - mainGraphic->height()) * randomUnit());
    tween(duration, {prop::x(fromLeft ? lanes.right() : lanes.x), prop::rotation(rotation)}, Ease::Linear,
          {this, &Animation2::onPassEnd});
    startBounce();
}

void Animation2::onPassEnd() {
    ++moveCount == count ? onWonderMissed() : pass();
}

void Animation2::onWonderGraphicInteractionComplete(Point catchPoint) {
    if (countTouch()) Animation::onWonderGraphicInteractionComplete(catchPoint);
}

}  // namespace ui
