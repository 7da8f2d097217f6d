/*
 * Chains an entry tween, a shake and a timed wait, so the wonder's time runs from its arrival and
 * not from its start.
 */
#include "ui/overlays/wonders/patterns/Animation6.h"

namespace ui {

void Animation6::start() {
    const Rect lanes = getOutsideBoundsForGraphic(*mainGraphic);
    mainGraphic->setPosition(stageWidth / 2, startsOnFirstSide() ? lanes.y : lanes.bottom());
    tween(fallingTime, {prop::y(stageHeight / 2), prop::rotation(rotation)}, Ease::BackOut,
          {this, &Animation6::onArrived});
    startBounce();
}

void Animation6::onArrived() {
    mainGraphic->vibrate(0.25);
    loop().after(toMillis(duration), {this, &Animation6::giveUp});
}

void Animation6::giveUp() {
    // The timer is not kept and so cannot be cancelled; it also fires after a catch, which must
    // not become a miss.
    if (caught()) return;
    onWonderMissed();
    tween(0.2, {prop::alpha(0)}, Ease::QuadOut);
}

}  // namespace ui
