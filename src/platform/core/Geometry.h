/*
 * Plain value types for positions and areas, in doubles. A rectangle stores one corner and its
 * size and computes its other edges when asked.
 */
#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Left and top edges belong to the rectangle, right and bottom ones do not, so a point on an
    // edge shared by two neighbours is in just one.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
