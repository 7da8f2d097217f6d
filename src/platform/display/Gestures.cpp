/*
 * Turns the steps of a touch into gestures. The base class follows one finger from its beginning
 * and asks the subclass's `judge` about each later step. The finger is dropped on any verdict but
 * `Undecided`, and what remains of that touch is then ignored.
 */
#include "platform/display/Gestures.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace platform {

Gesture::Gesture(DisplayObject& target) : target(shared(&target)) {}

void Gesture::init() {
    // Ahead of the target's own listeners, so that they know of a gesture that the same step completes.
    target.lock()->touched.add(this, &Gesture::onTouch, 1);
}

void Gesture::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) finger.reset();
}

void Gesture::onTouch(const Touch& touch) {
    if (touch.began() && _enabled && !finger) finger = touch.id;
    // Steps of other fingers end here, and so does the beginning itself, which has no movement to
    // judge yet.
    if (finger != touch.id || touch.began()) return;
    const Verdict verdict = touch.cancelled() ? Verdict::Failed : judge(touch, Stage::current().touches().slop());
    // Forgotten before the dispatch, so that listeners find the gesture ready for a new touch.
    if (verdict != Verdict::Undecided || touch.ended()) finger.reset();
    if (verdict == Verdict::Recognized) recognized.dispatch(touch);
}

Gesture::Verdict TapGesture::judge(const Touch& touch, double slop) const {
    constexpr Millis LONGEST_TAP = 1500ms;
    const Point offset = touch.position - touch.startPosition;
    // Checked at every step, so a finger that strays beyond the slop fails even if it comes back.
    if (std::hypot(offset.x, offset.y) > slop || touch.time - touch.startTime > LONGEST_TAP) return Verdict::Failed;
    return touch.ended() ? Verdict::Recognized : Verdict::Undecided;
}

Gesture::Verdict SwipeGesture::judge(const Touch& touch, double slop) const {
    constexpr Millis LONGEST_SWIPE = 600ms;
    // In the order of `SwipeDirection`, which serves as the index; y grows downwards.
    constexpr Point HEADINGS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const Point heading = HEADINGS[static_cast<int>(direction)];
    const Point offset = touch.position - touch.startPosition;
    if (touch.time - touch.startTime > LONGEST_SWIPE) return Verdict::Failed;
    if (std::hypot(offset.x, offset.y) < 2 * slop) return Verdict::Undecided;
    // Splits the offset into parts along and across the heading. With a slop of 10, an offset of
    // (24, 10) is 26 long, past the required 20; for `Right`, `along` is 24 and `aside` -10, so it
    // is recognised. An exact diagonal fails.
    const double along = offset.x * heading.x + offset.y * heading.y;
    const double aside = offset.x * heading.y - offset.y * heading.x;
    return along > std::abs(aside) ? Verdict::Recognized : Verdict::Failed;
}

}  // namespace platform
