#pragma once

#include <forward_list>

#include "platform/display/Matrix.h"
#include "platform/display/render/Clipping.h"

namespace platform {

class Renderer;

struct TexturedQuad {
    Rect area;
    Rect uv;
    uint32_t color;
};

// What display objects draw with. It carries the transform, alpha, colour matrix and clip that they inherit, and
// turns their rectangles into the triangles of a draw list.
class Painter {
    struct State {
        Matrix matrix;
        double alpha = 1;
        bool blending = true;
        const ColorMatrix* colorMatrix = nullptr;
        Extent clipBox;
        size_t numSlantedClips = 0;
    };

public:
    // Undoes every change of the painter's state that is made during its life.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        ~Scope() { painter.state = saved; }

    private:
        Painter& painter;
        State saved;
    };

    struct GridLine {
        double position;
        double uv;
        double alpha = 1;
    };

    // Up to four lines, and room for two more that soften the edges.
    struct GridLines {
        std::array<GridLine, 6> lines;
        size_t count;
    };

    // The density is the target's pixels for each stage pixel. Without a renderer, layers are only counted.
    Painter(DrawList& list, Renderer* renderer, RenderStats& stats, double density);

    Renderer* renderer() const { return _renderer; }
    RenderStats& stats() const { return _stats; }
    double density() const { return _density; }
    // The density at which to rasterise something that is drawn now. It moves in steps of a factor 2, so that an
    // object that grows or shrinks seldom needs new pixels.
    double sharpDensity() const;

    void enter(const Matrix& transform, double alpha = 1, bool blending = true);
    // Moves along the stage's axes, however the object is turned.
    void shift(Point stageOffset);
    // Puts the origin on a whole pixel, if what was rasterised at that density then maps pixel to pixel.
    void snapToPixels(double density);
    void applyColorMatrix(const ColorMatrix& matrix);
    // False when nothing can show any more.
    bool clip(const Rect& rect);

    // These two smooth their outer edges when they are turned or thinner than a pixel.
    void drawRect(const Ptr<Surface>& surface, const Rect& area, const Rect& uv, uint32_t color);
    void drawGrid(const Ptr<Surface>& surface, GridLines columns, GridLines rows, uint32_t color);
    // For pictures that fade out before their edges, as glyphs do.
    void drawQuads(const Ptr<Surface>& surface, std::span<const TexturedQuad> quads);
    // Fills a band of one colour. Its clockwise outline runs along one side, then back along the other through as
    // many points. A fringe of one pixel smooths the edges.
    void drawBand(std::span<const Point> outline, uint32_t color);

private:
    void placeCorners(Vertex* corners, const TexturedQuad& quad) const;
    void submit(const Ptr<Surface>& surface, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                bool softEdged);
    std::vector<HalfPlane> planesCrossing(const Extent& extent) const;

    DrawList& list;
    Renderer* _renderer;
    RenderStats& _stats;
    double _density;
    State state;
    std::vector<HalfPlane> slantedClips;
    std::forward_list<ColorMatrix> colorMatrices;
    Mesh scratch;
};

}  // namespace platform
