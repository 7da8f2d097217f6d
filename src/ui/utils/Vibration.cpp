/*
 * Shakes an object by shifting it at each tick of a timer. The object is held weakly, so once it
 * is gone the ticks do nothing.
 */
#include "ui/utils/Vibration.h"

#include "platform/core/Numbers.h"

namespace ui {

Vibration::Vibration(const Ptr<DisplayObject>& object, bool horizontal, bool vertical)
    : object(object), axes{horizontal ? 1.0 : 0.0, vertical ? 1.0 : 0.0} {}

void Vibration::start(double duration, double shakeAmount, bool defaultPositionsOnComplete) {
    if (const auto shaken = object.lock()) restPosition = shaken->position();
    amount = shakeAmount;
    if (!std::exchange(everStarted, true)) {
        // The timer is a member, so its listeners cannot outlive this object.
        timer.setRepeatCount(truncateToInt(duration / 0.03));
        timer.tick.add(unowned, [this] { shake(); });
        if (defaultPositionsOnComplete) timer.complete.add(unowned, [this] { putBack(); });
    }
    timer.restart();
}

void Vibration::stop() {
    // Before the first start there is no recorded position to return to.
    if (!everStarted) return;
    timer.stop();
    putBack();
}

void Vibration::shake() {
    // Odd and even ticks cancel out, so the object does not drift.
    const double step = timer.currentCount() % 2 == 1 ? -amount : amount;
    if (const auto shaken = object.lock()) shaken->setPosition(shaken->position() + axes * step);
}

void Vibration::putBack() {
    if (const auto shaken = object.lock()) shaken->setPosition(restPosition);
}

}  // namespace ui
