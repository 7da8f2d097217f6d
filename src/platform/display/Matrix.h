#pragma once

#include <optional>

#include "platform/core/Geometry.h"

namespace platform {

// An affine transform of the plane: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix scaling(double factor) { return {factor, 0, 0, factor}; }
    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

    // The transform that applies `first`, then this one.
    Matrix operator*(const Matrix& first) const;
    // None when the transform flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverted() const;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The upright rectangle around the transformed one.
    Rect map(const Rect& rect) const;

    bool rotated() const { return b != 0 || c != 0; }
    // The larger of the factors by which the two axes are stretched.
    double largestScale() const;
};

// The smallest rectangle around both.
Rect united(const Rect& first, const Rect& second);
// The common part; of no size when there is none.
Rect intersected(const Rect& first, const Rect& second);

}  // namespace platform
