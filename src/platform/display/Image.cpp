/*
 * Draws a texture stretched over an area that is kept apart from it, so that textures can be
 * swapped without changing the layout.
 */
#include "platform/display/Image.h"

#include "platform/display/render/Painter.h"

namespace platform {

Image::Image(Ptr<Texture> texture) : _texture(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(Ptr<Texture> texture) {
    // Taking the texture away keeps the area, and the next texture fills it.
    if (change(_texture, texture) && area.empty()) readjustSize();
}

void Image::readjustSize() {
    change(area, _texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{});
}

void Image::paint(Painter& painter) {
    if (!_texture) return;
    // A texture 100 wide in an area 200 wide gives a horizontal factor of 2.
    const Matrix toArea{area.width / _texture->width(), 0, 0, area.height / _texture->height()};
    painter.drawRect(_texture->surface(), toArea.map(_texture->content()), _texture->uv(), color());
}

}  // namespace platform
