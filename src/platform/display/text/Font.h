#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace platform {

class Surface;

// A typeface at every size. Its measures are multiples of the size, with y growing downward.
class Font {
public:
    struct Glyph {
        uint32_t id = 0;
        size_t character = 0;  // The index of the first character that it stands for.
        double advance = 0;
        Point offset;
    };

    struct Picture {
        Ptr<Surface> surface;
        Rect area;
        Rect uv;
    };

    virtual ~Font() = default;

    // A line's height above and below its baseline.
    double ascent() const { return _ascent; }
    double descent() const { return _descent; }

    virtual bool has(char32_t character) const = 0;
    virtual std::vector<Glyph> shape(std::u32string_view text) const = 0;
    // The glyph at a point of the baseline, for a target of `density` pixels to the unit. None for a blank.
    virtual std::optional<Picture> picture(uint32_t glyph, double size, Point pen, double density) = 0;

protected:
    double _ascent = 0;
    double _descent = 0;
};

}  // namespace platform
