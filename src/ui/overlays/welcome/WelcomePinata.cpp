#include "ui/overlays/welcome/WelcomePinata.h"

#include <numbers>

#include "ui/utils/Colors.h"
#include "ui/utils/Metrics.h"

namespace ui {

namespace {

constexpr int NUM_SIDES = 10;
// In degrees. As in the game's own ring, the arc starts in the middle of the side that is turned to 12 o'clock.
constexpr double START_ANGLE = 180.0 / NUM_SIDES;

}  // namespace

WelcomePinata::WelcomePinata(double regularShapeWidth, double activeShapeWidth)
    : shape(add<RingPolygon>(activeShapeWidth - byCs(10), NUM_SIDES, regularShapeWidth - byCs(5), START_ANGLE)) {
    setTouchable(false);
    shape->setColor(Colors::ORANGE);
    shape->setAlpha(0.95);
    shape->setRotation(-std::numbers::pi / NUM_SIDES);
}

void WelcomePinata::draw() {
    shape->setEndAngle(START_ANGLE + _progress * 360);
}

}  // namespace ui
