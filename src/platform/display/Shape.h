#pragma once

#include "platform/display/Drawable.h"
#include "platform/display/VectorFill.h"

namespace platform {

// Any outlines, concave ones too, filled with the shape's colour. Each closes by itself.
class Shape : public Drawable {
public:
    explicit Shape(uint32_t color = 0xFFFFFF) : Drawable(color) {}

    void clear();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve.
    void curveTo(double controlX, double controlY, double x, double y);

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(fill.bounds()); }

protected:
    void paint(Painter& painter) override { fill.paint(painter, color()); }

private:
    VectorFill fill;
};

}  // namespace platform
