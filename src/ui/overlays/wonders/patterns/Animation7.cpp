/*
 * Tweens the graphic in from outside the stage and starts the waiting time on arrival, so a miss
 * comes 0.7 seconds plus `duration` after the start.
 */
#include "ui/overlays/wonders/patterns/Animation7.h"

namespace ui {

void Animation7::start() {
    const Rect lanes = getOutsideBoundsForGraphic(*mainGraphic);
    mainGraphic->setX(startsOnFirstSide() ? lanes.x : lanes.right());
    // Both coordinates follow the same side, which leaves two corners: top left or bottom right.
    mainGraphic->setY(startsOnFirstSide() ? lanes.y : lanes.bottom());
    tween(fallingTime, {prop::x(stageWidth / 2), prop::y(stageHeight / 2), prop::rotation(rotation)}, Ease::ExpoOut,
          {this, &Animation7::onArrived});
    startBounce();
}

void Animation7::onArrived() {
    loop().after(toMillis(duration), {this, &Animation7::onWonderMissed});
}

}  // namespace ui
