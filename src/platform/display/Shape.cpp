/*
 * Passes the drawing calls on to a `VectorFill` and asks for a repaint when they change the
 * picture.
 */
#include "platform/display/Shape.h"

namespace platform {

void Shape::clear() {
    fill.clear();
    requestRepaint();
}

void Shape::moveTo(double x, double y) {
    // A move alone adds no area; the line or curve that follows asks for the repaint.
    fill.moveTo({x, y});
}

void Shape::lineTo(double x, double y) {
    fill.lineTo({x, y});
    requestRepaint();
}

void Shape::curveTo(double controlX, double controlY, double x, double y) {
    fill.curveTo({controlX, controlY}, {x, y});
    requestRepaint();
}

}  // namespace platform
