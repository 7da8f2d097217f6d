/*
 * Holds a picture's pixels, notes which rows have changed, and readies colours for blending. The
 * three private steps depend on their order: restorePixels refills an emptied block and marks it
 * as not premultiplied, premultiply then converts it once, and dropPixels may free it afterwards.
 */
#include "platform/display/render/Surface.h"

#include <cmath>

namespace platform {

Surface::Surface(Bitmap bitmap)
    : format(Format::Color), _width(bitmap.width), _height(bitmap.height), pixels(std::move(bitmap.pixels)) {}

Surface::Surface(Format format, int width, int height) : format(format), _width(width), _height(height) {
    if (format != Format::Target) pixels.resize(rowBytes() * height);
}

const Ptr<Surface>& Surface::white() {
    static const auto surface = std::make_shared<Surface>(Bitmap(1, 1, 0xFFFFFFFF));
    return surface;
}

Rect Surface::uvOf(const Rect& area) const {
    return {area.x / _width, area.y / _height, area.width / _width, area.height / _height};
}

uint8_t* Surface::editRows(int top, int count) {
    // Equal bounds mean that no rows are waiting. Otherwise both edits join in one span: rows 10
    // to 14 and then 20 to 25 give 10 to 25.
    editedTop = editedTop == editedBottom ? top : std::min(editedTop, top);
    editedBottom = std::max(editedBottom, top + count);
    return pixels.data() + rowBytes() * top;
}

// Put off until the first draw, which many pictures never see.
void Surface::premultiply() {
    // The flag is set by the test itself, as a second pass would darken the colours again.
    if (format != Format::Color || std::exchange(premultiplied, true)) return;
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

void Surface::dropPixels() {
    // A new vector gives the memory back, which clear() would not.
    if (_source) pixels = std::vector<uint8_t>();
}

void Surface::restorePixels() {
    if (!_source || !pixels.empty()) return;
    pixels = _source().pixels;
    pixels.resize(rowBytes() * _height);
    premultiplied = false;
}

Rect wholePixelsAround(const Rect& rect, double margin) {
    const double left = std::floor(rect.x - margin);
    const double top = std::floor(rect.y - margin);
    // With x 2.3, width 4 and margin 1, the left edge is 1, the right edge 8 and the width 7.
    return {left, top, std::ceil(rect.right() + margin) - left, std::ceil(rect.bottom() + margin) - top};
}

}  // namespace platform
