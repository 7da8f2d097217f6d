#pragma once

#include <optional>

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace platform {

class Surface;

// A picture, or a part of one, that can be drawn. It reaches the GPU when it is first drawn and is released with
// its last reference, so it may be made before the GL context and outlive it.
class Texture : public Object {
public:
    struct GradientStop {
        uint32_t color = 0;
        double position = 0;  // From 0 at the top to 1 at the bottom.
    };

    // The scale is the picture's pixels for each stage pixel: at 2 the texture measures half the bitmap.
    static Ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    // An opaque, vertical gradient.
    static Ptr<Texture> gradient(int width, int height, GradientStop from, GradientStop to);

    // `area` is in the surface's pixels.
    Texture(Ptr<Surface> surface, const Rect& area, double scale, const std::optional<Rect>& frame = {});

    // A part of this texture, in stage pixels. A frame restores margins that were trimmed off: it is the whole
    // picture's rectangle seen from the part's corner, so its x and y are 0 or negative.
    Ptr<Texture> region(const Rect& part, const std::optional<Rect>& frame = {}) const;

    // In stage pixels, the frame included.
    double width() const { return _width; }
    double height() const { return _height; }
    double scale() const { return _scale; }

    const Ptr<Surface>& surface() const { return _surface; }
    // Where the pixels lie within `width` and `height`, and where they lie on the surface, from 0 to 1.
    const Rect& content() const { return _content; }
    const Rect& uv() const { return _uv; }

private:
    Ptr<Surface> _surface;
    Rect area;
    Rect _content;
    Rect _uv;
    double _scale;
    double _width;
    double _height;
};

}  // namespace platform
