#pragma once

#include "platform/display/render/Painter.h"

namespace platform {

class TextLayout;

// The pictures of a layout's glyphs at one density, ready to be drawn frame after frame.
class TextMesh {
public:
    TextMesh(const TextLayout& layout, double density);

    double density() const { return _density; }
    void paint(Painter& painter) const;

private:
    // Glyphs that follow each other on one line and lie on one surface.
    struct Stretch {
        Ptr<Surface> surface;
        double baseline;
        std::vector<TexturedQuad> quads;
    };

    double _density;
    std::vector<Stretch> stretches;
};

}  // namespace platform
