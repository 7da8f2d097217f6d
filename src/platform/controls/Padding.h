#pragma once

namespace platform {

// Free space inside the edges of something: `{.right = 12, .left = 12}`.
struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static Padding symmetric(double sides, double topAndBottom) { return {topAndBottom, sides, topAndBottom, sides}; }

    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

}  // namespace platform
