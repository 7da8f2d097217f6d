#pragma once

#include "platform/display/Drawable.h"
#include "platform/display/Texture.h"

namespace platform {

// Shows a texture. Without one it draws nothing.
class Image : public Drawable {
public:
    explicit Image(Ptr<Texture> texture = nullptr);

    const Ptr<Texture>& texture() const { return _texture; }
    // The new texture fills the place of the old one; the first gives the image its size.
    void setTexture(Ptr<Texture> texture);
    // Takes the natural size of the texture, keeping the scale.
    void readjustSize();

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(area); }

protected:
    void paint(Painter& painter) override;

private:
    Ptr<Texture> _texture;
    Rect area;
};

}  // namespace platform
