/*
 * Describes rectangles of a shared surface in stage pixels. The constructor works out the content,
 * the surface coordinates and the size once. A region is a new texture on the same surface, so no
 * pixels are copied, while a bitmap or gradient brings a surface of its own.
 */
#include "platform/display/Texture.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/render/Surface.h"

namespace platform {

namespace {

uint32_t mixed(uint32_t from, uint32_t to, double progress) {
    uint32_t color = 0;
    // Channels are mixed one by one, so none carries into the next: 0x00 to 0x64 at 0.5 gives
    // 0x32. The top byte stays 0 for the caller to fill.
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, progress);
        color |= static_cast<uint32_t>(roundToInt(channel)) << shift;
    }
    return color;
}

}  // namespace

Ptr<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    const Rect whole{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return make<Texture>(std::make_shared<Surface>(std::move(bitmap)), whole, scale);
}

Ptr<Texture> Texture::gradient(int width, int height, GradientStop from, GradientStop to) {
    // One column is enough: the surface's edge repeats across the texture's width.
    Bitmap column(1, std::max(height, 1));
    for (int y = 0; y < column.height; ++y) {
        // Rows are sampled at their centres: the first of 4 lies at 0.125. Equal stops divide by
        // zero, which gives a hard edge; the comparison below also turns a NaN into 0.
        const double progress = ((y + 0.5) / column.height - from.position) / (to.position - from.position);
        column.setPixel(0, y, 0xFF000000 | mixed(from.color, to.color, progress > 0 ? std::min(progress, 1.0) : 0));
    }
    return fromBitmap(std::move(column))->region({0, 0, static_cast<double>(width), static_cast<double>(height)});
}

Texture::Texture(Ptr<Surface> surface, const Rect& area, double scale, const std::optional<Rect>& frame)
    : _surface(std::move(surface)),
      area(area),
      _content{frame ? -frame->x : 0, frame ? -frame->y : 0, area.width / scale, area.height / scale},
      _uv(_surface->uvOf(area)),
      _scale(scale),
      _width(frame ? frame->width : _content.width),
      _height(frame ? frame->height : _content.height) {}

Ptr<Texture> Texture::region(const Rect& part, const std::optional<Rect>& frame) const {
    // The part is measured from the frame's corner, so the trimmed margin comes off first. With an
    // area at 10, content at 3 and scale 2, a part at 5 starts at pixel 14.
    const Rect pixels{area.x + (part.x - _content.x) * _scale, area.y + (part.y - _content.y) * _scale,
                      part.width * _scale, part.height * _scale};
    return make<Texture>(_surface, pixels, _scale, frame);
}

}  // namespace platform
