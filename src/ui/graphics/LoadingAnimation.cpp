/*
 * Runs the spinner as a chain of loops: `startLoop` resets the arc, starts the tweens and is
 * called again when the turn ends. Coming onto the stage or a call to `setVisible` also enters it.
 */
#include "ui/graphics/LoadingAnimation.h"

#include <numbers>

namespace ui {

namespace {

constexpr double LOOP_SECONDS = 1.5;

}  // namespace

LoadingAnimation::LoadingAnimation(double size) {
    const double radius = size == -1 ? byCs(36) : size;
    ring = add<RingPolygon>(radius, 50, radius - byCs(10), 0, 0);
}

void LoadingAnimation::init() {
    addedToStage.add(this, &LoadingAnimation::startLoop);
}

void LoadingAnimation::setVisible(bool visible) {
    Container::setVisible(visible);
    startLoop();
}

void LoadingAnimation::startLoop() {
    // Breaks the chain while hidden or off the stage.
    if (!visible() || !stage()) return;
    // A loop can begin while another still runs, so both targets drop their tweens first.
    Tween::killAll(*this);
    Tween::killAll(*ring);
    setStartAngle(0);
    setEndAngle(1);
    ring->setColor(0x67D3EC);

    Tween::to(ring, LOOP_SECONDS, {prop::color(0x90E1CB)}).ease(Ease::Linear);
    Tween::to(ring, 1, {prop::of(&RingPolygon::endAngle, &RingPolygon::setEndAngle, 360)}).ease(Ease::ExpoInOut);
    Tween::to(ring, 1, {prop::of(&RingPolygon::startAngle, &RingPolygon::setStartAngle, 359.9)})
        .delay(0.5)
        .ease(Ease::QuartInOut);
    // Turns 324 degrees, so each loop starts 36 degrees short of where the last one did.
    Tween::to(this, LOOP_SECONDS, {prop::rotation(rotation() + 1.8 * std::numbers::pi)})
        .ease(Ease::Linear)
        .onComplete(this, &LoadingAnimation::startLoop);
}

}  // namespace ui
