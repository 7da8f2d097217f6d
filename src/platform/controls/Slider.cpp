/*
 * Keeps one number within a range and shows it as the place of a thumb on a track. A touch becomes
 * a position, valueAt turns that into a value, and setValue snaps, clamps and stores it before
 * raising `change`. Drawing goes the other way: thumbCenter turns the stored value back into a
 * position.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/display/RoundedRect.h"

namespace platform {
namespace {

constexpr uint32_t TRACK_COLOR = 0x8E8E93;
constexpr uint32_t FILLED_COLOR = 0x00C2FF;
constexpr double TRACK_SHARE_OF_HEIGHT = 0.2;

}  // namespace

Slider::Slider(double width, double height) {
    setSize(width, height);
    setQuickHitArea(true);
    // The slider's own signal cannot outlive it.
    touched.add(unowned, [this](const Touch& touch) { onTouch(touch); });
}

void Slider::setValue(double value) {
    // NaN would pass through the clamp and equal nothing, itself included, so each such call would
    // raise `change`.
    if (std::isnan(value)) return;
    // Dividing by the inverse gives the nearest number to 0.3 for three steps of 0.1; multiplying does not.
    if (step > 0 && value < _maximum) value = _minimum + roundHalfUp((value - _minimum) / step) / (1 / step);
    // Snapping can overshoot: with a range of 0 to 1 and a step of 0.6, 0.95 snaps to 1.2 and is
    // brought back to 1.
    value = std::clamp(value, _minimum, _maximum);
    if (value == _value) return;
    assign(_value, value, Invalid::DATA);
    change.dispatch();
}

// A maximum below the minimum is raised to it, so 5 and 2 give the range 5 to 5. Setting the old
// value again fits it to the new range, and raises `change` only if it moves.
void Slider::setRange(double minimum, double maximum) {
    assign(_minimum, minimum, Invalid::DATA);
    assign(_maximum, std::max(minimum, maximum), Invalid::DATA);
    setValue(_value);
}

// The centre stays half a thumb from either end: at 400 by 48, a value halfway through the range
// lies at 24 + 0.5 * 352 = 200. An empty range puts it at the left end instead of dividing by
// zero.
double Slider::thumbCenter() const {
    const double share = _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
    return height() / 2 + share * (width() - height());
}

// The inverse of thumbCenter. Positions beyond the thumb's travel give values outside the range,
// which setValue clamps.
double Slider::valueAt(double x) const {
    return std::lerp(_minimum, _maximum, (x - height() / 2) / (width() - height()));
}

void Slider::onTouch(const Touch& touch) {
    if (!press.follow(touch) || !isEnabled() || touch.cancelled()) return;
    const double x = touch.positionIn(*this).x;
    if (touch.began()) {
        const double offset = x - thumbCenter();
        const bool onThumb = std::abs(offset) <= height() / 2;
        // Remembering the offset keeps the thumb from jumping under the finger: gripped 10 to the
        // right of its centre, it stays 10 behind.
        grip = onThumb ? offset : 0;
        if (onThumb) return;
        if (page > 0) {
            // Without a grip, the later moves of this touch leave the value alone, so one touch
            // moves one page.
            grip.reset();
            setValue(_value + std::copysign(page, offset));
        }
    }
    if (grip && !touch.ended()) setValue(valueAt(x - *grip));
}

void Slider::draw() {
    const double thickness = roundHalfUp(height() * TRACK_SHARE_OF_HEIGHT);
    if (isInvalid(Invalid::SIZE)) {
        removeChildren();
        track = add<RoundedRect>(width(), thickness, thickness / 2, TRACK_COLOR);
        filledTrack = add<RoundedRect>(width(), thickness, thickness / 2, FILLED_COLOR);
        thumb = add<RoundedRect>(height(), height(), height() / 2);
        for (const auto& bar : {track, filledTrack}) placeCorner(*bar, 0, (height() - thickness) / 2);
    }
    // This runs for a mere change of value too, which moves the existing shapes without building
    // new ones.
    filledTrack->setWidth(thumbCenter());
    thumb->setX(thumbCenter() - height() / 2);
}

}  // namespace platform
