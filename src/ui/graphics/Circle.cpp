/*
 * Draws a ring sector as one outline: along the outer arc, in across the end edge, and back along
 * the inner arc. The setters pass `Invalid::DATA` to `assign`, and `draw` rebuilds the whole shape
 * from the current fields.
 */
#include "ui/graphics/Circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

Circle::Circle(double radius, double sliceWidth, uint32_t color)
    : color(color), radius(radius), _sliceWidth(sliceWidth) {
    setSize(radius + sliceWidth, radius + sliceWidth);
}

void Circle::setPercent(double value) {
    // NaN is caught first because clamping would let it through: a share worked out as 0 / 0
    // counts as 0.
    assign(_percent, std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0), Invalid::DATA);
}

Tweened<Circle> Circle::toPercent(double value) {
    return prop::of(&Circle::percent, &Circle::setPercent, value);
}

Tweened<Circle> Circle::toSliceWidth(double value) {
    return prop::of(&Circle::sliceWidth, &Circle::setSliceWidth, value);
}

void Circle::draw() {
    shape->clear();
    shape->setColor(color);
    if (_percent == 0) return;

    const double angle = 2 * std::numbers::pi * _percent;
    shape->moveTo(radius + _sliceWidth, 0);
    traceArc(radius + _sliceWidth, 0, angle);
    shape->lineTo(radius * std::cos(angle), radius * std::sin(angle));
    // Traced backwards, so the outline ends at (radius, 0), level with its starting point.
    traceArc(radius, angle, 0);
}

void Circle::traceArc(double arcRadius, double from, double to) {
    constexpr int SEGMENTS = 16;
    // Negative when tracing backwards. A full turn gives steps of 22.5 degrees, with control
    // points about 2% outside the arc.
    const double step = (to - from) / SEGMENTS;
    // Where the tangents at the two ends of a segment meet.
    const double controlRadius = arcRadius / std::cos(step / 2);
    for (int segment = 1; segment <= SEGMENTS; ++segment) {
        const double end = from + segment * step;
        const double middle = end - step / 2;
        shape->curveTo(controlRadius * std::cos(middle), controlRadius * std::sin(middle), arcRadius * std::cos(end),
                       arcRadius * std::sin(end));
    }
}

}  // namespace ui
