#include "platform/display/Box.h"

namespace platform {

namespace {

// Negative lengths and NaN count as 0.
double asLength(double length) {
    return length > 0 ? length : 0;
}

}  // namespace

Box::Box(double width, double height, uint32_t color)
    : Drawable(color), _width(asLength(width)), _height(asLength(height)) {}

void Box::setWidth(double width) {
    if (change(_width, asLength(width))) resized();
}

void Box::setHeight(double height) {
    if (change(_height, asLength(height))) resized();
}

Rect Box::boundsUnder(const Matrix& matrix) const {
    return matrix.map(Rect{0, 0, width(), height()});
}

}  // namespace platform
