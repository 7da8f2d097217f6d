/*
 * Keeps a rounded rectangle as a traced outline, made anew on construction and in `resized`, so
 * that painting only has to fill it.
 */
#include "platform/display/RoundedRect.h"

#include <algorithm>
#include <numbers>

namespace platform {

RoundedRect::RoundedRect(double width, double height, double cornerRadius, uint32_t color)
    : Box(width, height, color), cornerRadius(std::max(cornerRadius, 0.0)) {
    // While `Box` is being constructed a virtual call cannot reach this class's `resized`, so the
    // first trace is made here.
    trace();
}

void RoundedRect::trace() {
    // Two quadratic curves are a quarter circle to within a three-hundredth of the radius.
    constexpr double STEP = std::numbers::pi / 4;
    // A radius of 30 on 100 by 40 becomes 20, so that the arcs do not overlap.
    const double radius = std::min({cornerRadius, width() / 2, height() / 2});
    const double right = width() - radius;
    const double bottom = height() - radius;
    // In the order of the growing angle, which starts to the right and turns clockwise as y points
    // down.
    const Point centers[] = {{right, bottom}, {radius, bottom}, {radius, radius}, {right, radius}};
    const auto towards = [](double angle) { return Point{std::cos(angle), std::sin(angle)}; };

    fill.clear();
    fill.moveTo({width(), radius});
    double angle = 0;
    for (const Point center : centers) {
        fill.lineTo(center + towards(angle) * radius);
        for (int half = 0; half < 2; ++half, angle += STEP) {
            // The control point lies where the tangents at both ends of the arc meet, about 1.082
            // radii from the centre.
            fill.curveTo(center + towards(angle + STEP / 2) * (radius / std::cos(STEP / 2)),
                         center + towards(angle + STEP) * radius);
        }
    }
}

}  // namespace platform
