/*
 * Draws the wait for the next wonder as an arc of a ten-sided ring, driven by three signals of
 * `WondersManager`. Progress moves the end of the arc, a speed-up adds a fading white segment, and
 * the end of the wait runs the arc back to 0. The tweens write progress and radius through the
 * setters, which invalidate the control, and `draw` carries the values over to the shapes.
 */
#include "ui/controls/PinataBar.h"

#include <numbers>

#include "logic/managers/game/WondersManager.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Props.h"
#include "ui/graphics/PinataNGon.h"
#include "ui/utils/Colors.h"
#include "ui/utils/Metrics.h"

namespace ui {

namespace {

constexpr Millis MIN_TAP_DELAY_FOR_ANIM = 500ms;
constexpr int NUM_SIDES = 10;
// In degrees: the middle of the first side, which is turned to 12 o'clock to match the button's flat top.
constexpr double START_ANGLE = 180.0 / NUM_SIDES;
constexpr uint32_t EMPTYING_COLOR = 0x455588;

Tweened<PinataBar> toShapeWidth(double value) {
    return prop::of(&PinataBar::currentShapeWidth, &PinataBar::setCurrentShapeWidth, value);
}

}  // namespace

PinataBar::PinataBar(double regularShapeWidth, double activeShapeWidth)
    : regularShapeWidth(regularShapeWidth), activeShapeWidth(activeShapeWidth), _currentShapeWidth(regularShapeWidth) {}

void PinataBar::init() {
    setTouchable(false);
    shape = addChild(makeArc(START_ANGLE, START_ANGLE, Colors::ORANGE));
    shape->setAlpha(0.95);
    progressIncreaseShapes = add<Container>();

    restoreShapeWidthTimer.complete.add(this, &PinataBar::endFastMode);
    WondersManager::wonderTimerProgress.add(this, &PinataBar::setProgress);
    WondersManager::wonderTimerSpeedUp.add(this, &PinataBar::onSpeedUp);
    WondersManager::wonderTimerComplete.add(this, &PinataBar::onWaitOver);
}

Ptr<RingPolygon> PinataBar::makeArc(double from, double to, uint32_t color) const {
    const auto arc = make<PinataNGon>(_currentShapeWidth, NUM_SIDES, regularShapeWidth - byCs(10), from, to);
    // Turning back by 18 degrees cancels `START_ANGLE`, so the arc begins at the top.
    arc->setRotation(-std::numbers::pi / NUM_SIDES);
    arc->setColor(color);
    return arc;
}

void PinataBar::draw() {
    shape->setVisible(_progress != 0);
    // Half the wait ends the arc at 18 + 180 = 198 degrees.
    shape->setEndAngle(START_ANGLE + _progress * 360);
    shape->setRadius(_progress == 0 ? regularShapeWidth : _currentShapeWidth);
    for (const auto& segment : progressIncreaseShapes->children()) {
        static_cast<RingPolygon&>(*segment).setRadius(_currentShapeWidth);
    }
}

void PinataBar::onSpeedUp(double increase) {
    // Checked first, so that the very tap that proves to be fast already swells the ring.
    checkTapSpeed();
    addFlashSegment(increase);
    if (speedTapChecked) swell();

    setAlpha(0.4);
    setScale(1.1);
    Tween::to(this, 0.1, {prop::alpha(1), prop::scale(1)}).ease(Ease::Linear);
}

// A tap opens a window of 500 ms. A second one after 400 ms counts as fast; one after 600 ms only
// closes the window, and the next tap opens another. Once set, `speedTapChecked` holds until
// `endFastMode`, however the later taps are spaced.
void PinataBar::checkTapSpeed() {
    const Millis now = loop().clock().elapsed();
    if (!checkingTapFirstTapTime) {
        checkingTapFirstTapTime = now;
    } else if (now - *checkingTapFirstTapTime > MIN_TAP_DELAY_FOR_ANIM) {
        checkingTapFirstTapTime.reset();
    } else {
        speedTapChecked = true;
    }
}

void PinataBar::addFlashSegment(double increase) {
    // The main arc moves only in `draw`, so this is where it ended when last drawn. An increase of
    // 0.05 gives a segment of 18 degrees.
    const double from = shape->endAngle();
    const auto segment = progressIncreaseShapes->addChild(makeArc(from, from + increase * 360, Colors::WHITE));
    Tween::to(segment, 0.75, {prop::alpha(0)}).delay(0.25).onComplete(segment, &DisplayObject::dispose);
}

void PinataBar::swell() {
    // Only the first fast tap starts the growth; later ones just put off the return by another
    // second.
    if (!std::exchange(currentShapeWidthIsActive, true)) {
        shape->setFilter(Filter::glow(Colors::ORANGE));
        Tween::to(this, 0.5, {toShapeWidth(activeShapeWidth)}).ease(Ease::QuartOut);
    }
    restoreShapeWidthTimer.restart();
}

void PinataBar::endFastMode() {
    checkingTapFirstTapTime.reset();
    speedTapChecked = currentShapeWidthIsActive = false;
    shape->clearFilter();
    Tween::to(this, 0.35, {toShapeWidth(regularShapeWidth)}).ease(Ease::BackInOut);
}

void PinataBar::onWaitOver() {
    shape->setColor(EMPTYING_COLOR);
    shape->setFilter(Filter::glow(EMPTYING_COLOR, 1, 3));
    // Segments still fading would otherwise stay behind while the arc runs back.
    progressIncreaseShapes->removeChildren(true);
    Tween::to(this, 0.5, {prop::of(&PinataBar::progress, &PinataBar::setProgress, 0), toShapeWidth(regularShapeWidth)})
        .ease(Ease::QuartInOut)
        .onComplete(this, [this] {
            // The colour returns only after the arc has emptied, ready for the next wait.
            shape->setColor(Colors::ORANGE);
            shape->clearFilter();
        });
}

}  // namespace ui
