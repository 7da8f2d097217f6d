#include "ui/overlays/wonders/patterns/Animation1.h"

namespace ui {

void Animation1::start() {
    const Rect lanes = getOutsideBoundsForGraphic(*mainGraphic);
    const bool fromLeft = coinToss();
    mainGraphic->setPosition(fromLeft ? lanes.x : lanes.right(), lanes.y);
    // It sinks by as much as it travels.
    tween(duration, {prop::x(fromLeft ? lanes.right() : lanes.x), prop::y(lanes.width), prop::rotation(rotation)},
          Ease::Linear, {this, &Animation1::onWonderMissed});
    startBounce();
}

}  // namespace ui
