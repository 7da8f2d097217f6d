#pragma once

#include <functional>

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace platform {

struct GpuTexture;

// A block of pixels and its copy on the GPU. The pixels stay in memory, so a new GL context can be filled again.
class Surface {
public:
    enum class Format {
        Color,
        Coverage,  // One byte a pixel, drawn as white of that alpha.
        Target,    // Drawn into by the GPU, and held only there.
    };

    explicit Surface(Bitmap bitmap);
    // Transparent.
    Surface(Format format, int width, int height);

    // One white pixel, for plain colours.
    static const Ptr<Surface>& white();

    int width() const { return _width; }
    int height() const { return _height; }
    // A rectangle of pixels as texture coordinates.
    Rect uvOf(const Rect& pixels) const;

    // The first byte of those rows, which go to the GPU again before the next draw.
    uint8_t* editRows(int top, int count);
    // For a picture that is mostly shown at half its size or less. Call it before the first draw.
    void keepHalfSizeCopy() { mipmapped = true; }
    // For a large picture that is never edited: its pixels leave memory once the GPU has them, and a new GL context
    // gets them from `source`, which answers a bitmap of this size.
    void setSource(std::function<Bitmap()> source) { _source = std::move(source); }

private:
    friend class Renderer;

    size_t rowBytes() const { return static_cast<size_t>(_width) * (format == Format::Coverage ? 1 : 4); }
    void premultiply();
    void dropPixels();
    void restorePixels();

    Format format;
    int _width;
    int _height;
    std::vector<uint8_t> pixels;
    std::function<Bitmap()> _source;
    bool premultiplied = false;
    bool mipmapped = false;
    int editedTop = 0;
    int editedBottom = 0;
    Ptr<GpuTexture> gpu;
};

// The rectangle of whole pixels around another, with a margin on each side.
Rect wholePixelsAround(const Rect& rect, double margin);

}  // namespace platform
