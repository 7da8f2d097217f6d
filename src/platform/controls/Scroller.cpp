/*
 * Turns touches, wheel steps and set positions into an offset of the scrolled container. onTouch
 * follows one finger through grab, drag and release; the two axes hold the physics, and glide
 * advances them each frame until both rest. followPosition shows a new offset, asks for a redraw
 * and dispatches scroll. In draw the subclass lays out its content first, which sets the range of
 * each axis, and then the offset and the thumb are placed.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Props.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr double WHEEL_STEP_IN_SLOPS = 6;
// A glide slower than this, in pixels a second, looks at rest: a finger that meets it means to tap.
constexpr double VISIBLE_SPEED = 100;
constexpr double THUMB_LINGER_SECONDS = 0.3;
constexpr double THUMB_FADE_SECONDS = 0.2;

}  // namespace

Scroller::Scroller() {
    // The scroller's own signals cannot outlive it.
    touched.add(unowned, [this](const Touch& touch) { onTouch(touch); });
    removedFromStage.add(unowned, [this] { stopScrolling(); });
}

double Scroller::verticalScrollPosition() const {
    return roundHalfUp(verticalAxis.position());
}

double Scroller::horizontalScrollPosition() const {
    return roundHalfUp(horizontalAxis.position());
}

void Scroller::scrollTo(Axis& axis, double position) {
    // Putting back a position that was just read must not stop a glide.
    if (position == roundHalfUp(axis.position())) return;
    axis.setPosition(position);
    // The content moves under a finger that is down, so what it pressed is no longer what it
    // means.
    claimTouch();
    followPosition();
}

void Scroller::setScrollBar(ScrollBar bar) {
    removeChild(scrollBar.thumb);
    scrollBar = std::move(bar);
    if (!addChild(scrollBar.thumb)) return;
    // The thumb lies over the content and must not take its touches. It stays transparent until
    // flashThumb.
    scrollBar.thumb->setTouchable(false);
    scrollBar.thumb->setAlpha(0);
}

void Scroller::setLayout(Ptr<Layout> layout) {
    _layout = std::move(layout);
    if (_layout) invalidateOn(_layout->changed, Invalid::LAYOUT);
    invalidate(Invalid::LAYOUT);
}

void Scroller::stopScrolling() {
    for (Axis* axis : {&horizontalAxis, &verticalAxis}) {
        // A finger can hold an axis past its end without a glide, hence both conditions. An axis
        // at rest is left alone, because stop clamps to the maximum, and that is still 0 before
        // the first layout.
        if (press.down() || axis->gliding()) axis->stop();
        axis->dragged = false;
    }
    press.forget();
    followPosition();
}

bool Scroller::isScrolling() const {
    return horizontalAxis.dragged || horizontalAxis.gliding() || verticalAxis.dragged || verticalAxis.gliding();
}

DisplayObject* Scroller::hitTest(Point local) {
    if (!visible() || !touchable() || !localBounds().contains(local)) return nullptr;
    // A disabled scroller hides its content from touches. Where no child is hit the scroller
    // answers itself, so a drag can also start in a gap.
    DisplayObject* inside = isEnabled() ? Control::hitTest(local) : nullptr;
    return inside ? inside : this;
}

bool Scroller::scrollByWheel(double steps) {
    Axis& axis = verticalAxis.scrollable() ? verticalAxis : horizontalAxis;
    if (!isEnabled() || !axis.scrollable()) return false;
    // With a slop of 10 one step scrolls by 60. The clamp below keeps the wheel from stretching
    // the content past an end.
    const double distance = steps * WHEEL_STEP_IN_SLOPS * Stage::current().touches().slop();
    scrollTo(axis, std::clamp(axis.position() + distance, 0.0, axis.maximum()));
    flashThumb();
    return true;
}

void Scroller::onTouch(const Touch& touch) {
    if (!isEnabled()) return stopScrolling();
    if (!press.follow(touch)) {
        // The first finger may scroll at any moment, so no other may press anything meanwhile.
        if (touch.began()) Stage::current().touches().claim(touch.id, *this);
        return;
    }
    if (touch.began()) {
        grab(touch);
    } else if (touch.moved()) {
        drag(touch);
    } else {
        release(touch);
    }
}

void Scroller::grab(const Touch& touch) {
    // Measured first, because grab sets both velocities to 0.
    const bool stopsGlide = std::hypot(horizontalAxis.velocity(), verticalAxis.velocity()) > VISIBLE_SPEED;
    horizontalAxis.grab(touch.time);
    verticalAxis.grab(touch.time);
    if (stopsGlide) claimTouch();
}

void Scroller::drag(const Touch& touch) {
    const double slop = Stage::current().touches().slop();
    const Point finger = globalToLocal(touch.position);
    // Start minus finger: a finger that moves up pulls by a positive amount, which raises the
    // scroll position.
    const Point pull = globalToLocal(touch.startPosition) - finger;
    const Point step = globalToLocal(touch.previousPosition) - finger;
    // A stroke that runs mainly across an axis is left to the content, which may take it as a swipe.
    const auto follow = [&](Axis& axis, double along, double across, double stepAlong) {
        if (axis.dragged) return axis.drag(stepAlong, touch.time);
        if (!axis.scrollable() || std::abs(along) <= slop || std::abs(along) < std::abs(across)) return;
        axis.dragged = true;
        // The slop is not scrolled, so the content starts without a jump: with a slop of 10, a
        // pull of 14 and a last step of 6 it moves by 4. The last step is the upper bound, for a
        // stroke that went across for long before it turned.
        axis.drag(std::copysign(std::min(std::abs(along) - slop, std::abs(stepAlong)), along), touch.time);
        claimTouch();
    };
    follow(horizontalAxis, pull.x, pull.y, step.x);
    follow(verticalAxis, pull.y, pull.x, step.y);
    if (verticalAxis.dragged) flashThumb();
    followPosition();
}

void Scroller::release(const Touch& touch) {
    for (Axis* axis : {&horizontalAxis, &verticalAxis}) {
        // The exchange clears the flag in either case. An axis past its end is released even
        // without a drag, so that a finger which caught it springing back lets it go on.
        if (std::exchange(axis->dragged, false) || axis->overshoot() != 0) {
            axis->release(touch.time);
        } else {
            axis->stop();
        }
    }
    if (isScrolling()) enterFrame.add(this, &Scroller::glide);
}

void Scroller::glide(double seconds) {
    if (verticalAxis.gliding()) flashThumb();
    horizontalAxis.advance(seconds);
    verticalAxis.advance(seconds);
    // One axis may rest before the other, and a new drag may have begun; the handler stays until
    // neither moves.
    if (!isScrolling()) enterFrame.remove(this, &Scroller::glide);
    followPosition();
}

void Scroller::claimTouch() {
    if (press.down()) Stage::current().touches().claim(press.id(), *this);
}

void Scroller::showPosition() {
    shownPosition = {horizontalScrollPosition(), verticalScrollPosition()};
    scrolled->setPosition(shownPosition * -1);
}

void Scroller::followPosition() {
    const Point before = shownPosition;
    showPosition();
    // Positions are rounded, so a slow glide from 100.1 to 100.3 neither redraws nor dispatches.
    if (shownPosition == before) return;
    invalidate(Invalid::SCROLL);
    scroll.dispatch();
}

void Scroller::setContentSize(Point size) {
    contentSize = size;
    // Content smaller than the scroller gives a negative number, which the axis takes as 0. An
    // axis at rest is clamped to the new range at once; a held or gliding one keeps its position.
    horizontalAxis.setMaximum(size.x - width());
    verticalAxis.setMaximum(size.y - height());
}

void Scroller::draw() {
    // Layout can clamp the position or change the size without passing through followPosition, so
    // both are compared across the whole draw.
    const auto before = std::pair(shownPosition, contentSize);
    setClipRect(localBounds());
    layOutContent();
    showPosition();
    placeThumb();
    if (std::pair(shownPosition, contentSize) != before) scroll.dispatch();
}

void Scroller::placeThumb() {
    const auto& [thumb, minLength, padding] = scrollBar;
    if (!thumb) return;
    const double range = verticalAxis.maximum();
    const double track = height() - padding.vertical();
    thumb->setVisible(range > 0 && track > minLength);
    if (!thumb->visible()) return;
    // The thumb is to the track as the height is to the content: 400 of 1600 on a track of 400
    // gives 100, and a stretch of 30 past an end shortens it to 70.
    const double length = std::max(minLength, track * height() / contentSize.y - std::abs(verticalAxis.overshoot()));
    // Clamped because the position may lie past an end. In the same example the range is 1200, so
    // position 600 puts the thumb (400 - 100) * 0.5 = 150 down the track.
    const double share = std::clamp(verticalAxis.position() / range, 0.0, 1.0);
    thumb->setHeight(roundHalfUp(length));
    placeCorner(*thumb, width() - padding.right - thumb->width(), padding.top + (track - length) * share);
}

void Scroller::flashThumb() {
    const auto& thumb = scrollBar.thumb;
    if (!thumb) return;
    invalidate(Invalid::SCROLL);
    // A fade still running from an earlier flash would go on lowering the alpha that is set next.
    Tween::killAll(*thumb);
    thumb->setAlpha(1);
    Tween::to(thumb, THUMB_FADE_SECONDS, {prop::alpha(0)}).delay(THUMB_LINGER_SECONDS);
}

Tweened<Scroller> prop::verticalScrollPosition(double value) {
    return of(&Scroller::verticalScrollPosition, &Scroller::setVerticalScrollPosition, value);
}

}  // namespace platform
