/*
 * Draws a rectangle by stretching the white surface over it in the quad's colour.
 */
#include "platform/display/Quad.h"

#include "platform/display/render/Painter.h"

namespace platform {

Quad::Quad(double width, double height, uint32_t color) : Drawable(color), area{0, 0, width, height} {}

void Quad::setWidth(double width) {
    // No scale can give a side of 0 a length, so the side itself takes the new width before the
    // base class handles it.
    if (area.width <= 0) change(area.width, width);
    Drawable::setWidth(width);
}

void Quad::setHeight(double height) {
    if (area.height <= 0) change(area.height, height);
    Drawable::setHeight(height);
}

void Quad::paint(Painter& painter) {
    painter.drawRect(Surface::white(), area, {0, 0, 1, 1}, color());
}

}  // namespace platform
