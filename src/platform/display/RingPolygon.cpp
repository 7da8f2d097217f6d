/*
 * Draws a polygon or a ring, whole or between two angles, as one filled outline. `unitOutline`
 * finds the corners at radius 1, `outline` scales them to both radii and joins them, and
 * `tracedFill` keeps the traced result until a setter marks it stale. Bounds and painting both go
 * through `tracedFill`, so they agree.
 */
#include "platform/display/RingPolygon.h"

#include <algorithm>
#include <numbers>

namespace platform {

namespace {

constexpr int FEWEST_SIDES = 3;
constexpr double DEGREE = std::numbers::pi / 180;

}  // namespace

RingPolygon::RingPolygon(double radius, int numSides, double innerRadius, double startAngle, double endAngle)
    : _radius(radius),
      _numSides(std::max(numSides, FEWEST_SIDES)),
      _innerRadius(innerRadius),
      _startAngle(startAngle),
      _endAngle(endAngle) {}

void RingPolygon::setRadius(double radius) {
    // `|=` keeps an earlier mark when this call changes nothing. Tracing waits until the fill is
    // next needed.
    fillIsStale |= change(_radius, radius);
}

void RingPolygon::setStartAngle(double degrees) {
    fillIsStale |= change(_startAngle, degrees);
}

void RingPolygon::setEndAngle(double degrees) {
    fillIsStale |= change(_endAngle, degrees);
}

Rect RingPolygon::boundsUnder(const Matrix& matrix) const {
    return matrix.map(tracedFill().bounds());
}

void RingPolygon::paint(Painter& painter) {
    tracedFill().paint(painter, color());
}

VectorFill& RingPolygon::tracedFill() const {
    if (!std::exchange(fillIsStale, false)) return fill;
    fill.clear();
    const std::vector<Point> corners = outline();
    // Starting from the last corner makes the first line the closing edge.
    if (!corners.empty()) fill.moveTo(corners.back());
    for (const Point corner : corners) fill.lineTo(corner);
    return fill;
}

std::vector<Point> RingPolygon::outline() const {
    const std::vector<Point> unit = unitOutline();
    std::vector<Point> corners;
    for (const Point point : unit) corners.push_back(point * _radius);
    // The inner edge runs backwards so that both edges form one loop. With an inner radius of 0
    // its points all fall on the centre, which gives a pie slice.
    for (auto point = unit.rbegin(); point != unit.rend(); ++point) corners.push_back(*point * _innerRadius);
    return corners;
}

// The polygon of radius 1 from the start angle to the end angle; empty when they meet.
std::vector<Point> RingPolygon::unitOutline() const {
    // The sum is not finite if either angle is infinite or not a number.
    if (_startAngle == _endAngle || !std::isfinite(_startAngle + _endAngle)) return {};
    const double from = std::fmod(std::min(_startAngle, _endAngle), 360);
    // The sweep stops at a full turn: 720 and 30 become 30 to 390.
    const double to = from + std::min(std::abs(_endAngle - _startAngle), 360.0);
    const double side = 360.0 / _numSides;
    const auto pointAt = [side](double angle) {
        // The angle from the middle of the edge that is crossed. An edge's middle lies cos(side /
        // 2) from the centre, and dividing by the cosine of this angle follows the straight edge:
        // a square gives 1 at a corner and about 0.707 at mid-edge.
        const double offMidEdge = angle - (std::floor(angle / side) + 0.5) * side;
        const double distance = std::cos(side / 2 * DEGREE) / std::cos(offMidEdge * DEGREE);
        return Point{std::sin(angle * DEGREE), -std::cos(angle * DEGREE)} * distance;
    };

    std::vector<Point> outline{pointAt(from)};
    // Adds the corners strictly between the two ends. Ten sides from 0 to 90 give 36 and 72; the
    // ends are added separately, as they may cut an edge.
    for (double corner = std::floor(from / side) + 1; corner * side < to; ++corner) {
        outline.push_back(pointAt(corner * side));
    }
    outline.push_back(pointAt(to));
    return outline;
}

}  // namespace platform
