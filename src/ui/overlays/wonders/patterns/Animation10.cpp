/*
 * Places the graphic once and leaves it there. A timer, not a motion, brings the miss, half a
 * second after `duration`, unless a first touch cancels it.
 */
#include "ui/overlays/wonders/patterns/Animation10.h"

namespace ui {

void Animation10::start() {
    bounds = getInsideBounds();
    mainGraphic->autoScaleX = false;
    mainGraphic->setPosition(stageWidth / 2, bounds.bottom() - mainGraphic->height());
    missTimer = loop().after(toMillis(duration + 0.5), {this, &Animation10::onWonderMissed});
}

void Animation10::onWonderGraphicInteractionComplete(Point catchPoint) {
    missTimer.cancel();
    if (countTouch()) Animation::onWonderGraphicInteractionComplete(catchPoint);
}

}  // namespace ui
