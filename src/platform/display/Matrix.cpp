/*
 * Does the arithmetic of affine transforms and upright rectangles. Points are taken as columns, so
 * in a product the right-hand matrix acts first.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform {

Matrix Matrix::operator*(const Matrix& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Besides 0 this turns away subnormal, infinite and NaN determinants, whose division would
    // give useless numbers. Scaling by 2 with tx = 10 has the determinant 4 and inverts to a scale
    // of 0.5 with tx = -5.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::map(const Rect& rect) const {
    // Maps one corner and the two edges leaving it; negative edge parts push the left or top side
    // outwards. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes a 4 by 2 rectangle at the
    // origin to x = -2, y = 0, 2 wide and 4 high.
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double Matrix::largestScale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

// A rectangle of no size still counts with its position and can widen the result.
Rect united(const Rect& first, const Rect& second) {
    const double left = std::min(first.x, second.x);
    const double top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left, std::max(first.bottom(), second.bottom()) - top};
}

Rect intersected(const Rect& first, const Rect& second) {
    const double left = std::max(first.x, second.x);
    const double top = std::max(first.y, second.y);
    const double width = std::min(first.right(), second.right()) - left;
    const double height = std::min(first.bottom(), second.bottom()) - top;
    // Spans 0 to 4 and 6 to 9 give a width of -2, hence no size; both sides become 0 even if only
    // one is negative.
    return width < 0 || height < 0 ? Rect{left, top, 0, 0} : Rect{left, top, width, height};
}

}  // namespace platform
