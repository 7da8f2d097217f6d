/*
 * Turns rectangles, grids and bands in an object's own units into coloured triangles in the
 * target's pixels. The current state supplies the matrix, alpha, colour matrix and clip; callers
 * change it within a Scope, which puts it back. The drawing methods build vertices, partly in a
 * shared scratch mesh, and hand them to submit(), which drops what is hidden, cuts what crosses
 * the clip and adds the rest to the draw list. Edges that would look jagged get a fringe that
 * fades to nothing.
 */
#include "platform/display/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

namespace platform {

namespace {

// Nothing further from the origin can show on any target.
constexpr float FARTHEST = Bitmap::MAX_SIDE * 2;

// Premultiplies the low 24 bits, read as red, green and blue: 0xFF8000 at alpha 0.5 gives 128, 64,
// 0 and alpha 128. The alpha must lie between 0 and 1, or the bytes overflow.
Vertex tinted(uint32_t color, double alpha) {
    const auto scaled = [alpha](uint32_t channel) { return static_cast<uint8_t>((channel & 0xFF) * alpha + 0.5); };
    return {.color = {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)}};
}

Vertex placed(Vertex vertex, Point position, double u, double v) {
    vertex.x = static_cast<float>(position.x);
    vertex.y = static_cast<float>(position.y);
    vertex.u = static_cast<float>(u);
    vertex.v = static_cast<float>(v);
    return vertex;
}

// Spreads each outer edge over one pixel, in which the alpha falls to 0.
void soften(Painter::GridLines& grid, double pixelsPerUnit) {
    auto& lines = grid.lines;
    const double halfPixel = 0.5 / pixelsPerUnit;
    const Painter::GridLine first = lines[0];
    const Painter::GridLine last = lines[grid.count - 1];
    // A wide grid moves in by half a pixel and keeps full alpha. A strip 0.5 wide, at one pixel
    // per unit, gets inset 0.25 and peak 0.5 / 0.75 = 0.67; over its base of 1.5 that makes a
    // triangle of area 0.5, the strip's own weight.
    const double inset = std::min(halfPixel, (last.position - first.position) / 2);
    // What is thinner than a pixel keeps its weight by growing fainter.
    const double peak = 2 * inset / (inset + halfPixel);
    // Goes backwards because each line moves up one slot within the same array. The clamping keeps
    // inner lines between the two inset edges.
    for (size_t index = grid.count; index > 0; --index) {
        const double position = std::max(lines[index - 1].position, first.position + inset);
        lines[index] = {std::min(position, last.position - inset), lines[index - 1].uv, peak};
    }
    lines[0] = {first.position - halfPixel, first.uv, 0};
    lines[grid.count + 1] = {last.position + halfPixel, last.uv, 0};
    grid.count += 2;
}

bool softenIfNeeded(Painter::GridLines& grid, double pixelsPerUnit, bool rotated) {
    const double pixels = (grid.lines[grid.count - 1].position - grid.lines[0].position) * pixelsPerUnit;
    // Upright edges a pixel or more apart stay sharp. Empty, reversed or infinite spans are left
    // alone too.
    const bool needed = pixels > 0 && std::isfinite(pixels) && (rotated || pixels < 1);
    if (needed) soften(grid, pixelsPerUnit);
    return needed;
}

}  // namespace

Painter::Painter(DrawList& list, Renderer* renderer, RenderStats& stats, double density)
    : list(list),
      _renderer(renderer),
      _stats(stats),
      _density(density),
      state{.matrix = Matrix::scaling(density), .clipBox = {-FARTHEST, -FARTHEST, FARTHEST, FARTHEST}} {}

double Painter::sharpDensity() const {
    // Upright pixels bear some enlarging before they look soft; turned ones look soft even at their own size.
    const double tolerance = state.matrix.rotated() ? 0.9 : 1.2;
    // The matrix already contains the density, so it is divided out. An upright object at scale 3
    // needs 3 / 1.2 = 2.5, and the step doubles from 0.5 to 4, which is also the limit.
    const double needed = state.matrix.largestScale() / _density / tolerance;
    double step = 0.5;
    while (step < needed && step < 4) step *= 2;
    return _density * step;
}

void Painter::enter(const Matrix& transform, double alpha, bool blending) {
    // The new transform goes on the right, so it acts on a point before the inherited ones do.
    state.matrix = state.matrix * transform;
    // Written so that a NaN also becomes 0. The product stays between 0 and 1, as tinted()
    // requires.
    state.alpha *= alpha > 0 ? std::min(alpha, 1.0) : 0;
    state.blending &= blending;
}

void Painter::shift(Point stageOffset) {
    // Multiplied from the left, the offset comes after every turn and scale, and is therefore
    // given in target pixels.
    state.matrix = Matrix::translation(stageOffset * _density) * state.matrix;
}

void Painter::snapToPixels(double density) {
    Matrix& matrix = state.matrix;
    // Rounding helps only if one kept pixel covers exactly one target pixel. A turned, mirrored or
    // otherwise scaled matrix keeps its fraction.
    if (matrix.rotated() || std::abs(matrix.a - density) + std::abs(matrix.d - density) > 1e-6) return;
    matrix.tx = roundHalfUp(matrix.tx);
    matrix.ty = roundHalfUp(matrix.ty);
}

// A linear map of premultiplied colours gives the same whether it comes before blending or after, so it can be
// applied to each mesh and needs no layer.
void Painter::applyColorMatrix(const ColorMatrix& matrix) {
    ColorMatrix combined = matrix;
    if (const ColorMatrix* outer = state.colorMatrix) {
        // The sums below start from zero. Cells run row by row, so cell 6 is row 1, column 2, and
        // the outer matrix acts after the new one.
        combined = {};
        for (int cell = 0; cell < 16; ++cell) {
            for (int k = 0; k < 4; ++k) combined[cell] += (*outer)[cell / 4 * 4 + k] * matrix[k * 4 + cell % 4];
        }
    }
    // The state and saved scopes hold bare pointers to these matrices. A forward list does not
    // move its elements as it grows, so the pointers stay valid while the painter lives.
    state.colorMatrix = &colorMatrices.emplace_front(combined);
}

bool Painter::clip(const Rect& rect) {
    const auto toLocal = state.matrix.inverted();
    // A matrix that flattens everything has no inverse. The clip is left as it was in this case,
    // so the caller must heed the result.
    if (!toLocal || rect.empty()) return false;
    const Rect area = state.matrix.map(rect);
    Extent& box = state.clipBox;
    box = {std::max(box.left, static_cast<float>(area.x)), std::max(box.top, static_cast<float>(area.y)),
           std::min(box.right, static_cast<float>(area.right())),
           std::min(box.bottom, static_cast<float>(area.bottom()))};

    // A turned rectangle needs its four sides besides the box. The inverse gives the local x and y
    // of a target point, and each plane compares one with a side: for a left side at 10, it is
    // local x - 10.
    if (state.matrix.rotated()) {
        const auto addPlane = [this](double a, double b, double c) {
            slantedClips.push_back({static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)});
        };
        // A Scope restores only the count, so planes from a finished scope may still lie beyond
        // it. They must go before new ones are appended.
        slantedClips.resize(state.numSlantedClips);
        addPlane(toLocal->a, toLocal->c, toLocal->tx - rect.x);
        addPlane(-toLocal->a, -toLocal->c, rect.right() - toLocal->tx);
        addPlane(toLocal->b, toLocal->d, toLocal->ty - rect.y);
        addPlane(-toLocal->b, -toLocal->d, rect.bottom() - toLocal->ty);
        state.numSlantedClips = slantedClips.size();
    }
    return box.left < box.right && box.top < box.bottom;
}

void Painter::drawRect(const Ptr<Surface>& surface, const Rect& area, const Rect& uv, uint32_t color) {
    if (area.empty()) return;
    const Matrix& matrix = state.matrix;
    // Two lines each way form the same rectangle as a grid, which can be softened. Other
    // rectangles manage with four plain corners.
    if (matrix.rotated() || std::abs(area.width * matrix.a) < 1 || std::abs(area.height * matrix.d) < 1) {
        return drawGrid(surface, {{{{area.x, uv.x}, {area.right(), uv.right()}}}, 2},
                        {{{{area.y, uv.y}, {area.bottom(), uv.bottom()}}}, 2}, color);
    }
    Vertex corners[4];
    placeCorners(corners, {area, uv, color});
    submit(surface, corners, QUAD_INDICES, false);
}

void Painter::drawGrid(const Ptr<Surface>& surface, GridLines columns, GridLines rows, uint32_t color) {
    const Matrix& matrix = state.matrix;
    // The length of the mapped unit vector is the number of pixels per unit along that axis. The
    // grids are passed by value, so softening leaves the caller's lines alone.
    const bool softSides = softenIfNeeded(columns, std::hypot(matrix.a, matrix.b), matrix.rotated());
    const bool softEnds = softenIfNeeded(rows, std::hypot(matrix.c, matrix.d), matrix.rotated());

    scratch.vertices.clear();
    scratch.indices.clear();
    const auto stride = static_cast<uint32_t>(columns.count);
    for (uint32_t row = 0; row < rows.count; ++row) {
        for (uint32_t column = 0; column < stride; ++column) {
            const GridLine& x = columns.lines[column];
            const GridLine& y = rows.lines[row];
            scratch.vertices.push_back(placed(tinted(color, state.alpha * x.alpha * y.alpha),
                                              matrix.map(Point{x.position, y.position}), x.uv, y.uv));
            // Each later vertex closes the cell above and to its left. With a stride of 3, row 1
            // and column 1 give corner 4 and above 1, hence the triangles 0, 1, 3 and 3, 1, 4.
            if (row == 0 || column == 0) continue;
            const uint32_t corner = row * stride + column;
            const uint32_t above = corner - stride;
            scratch.indices.insert(scratch.indices.end(), {above - 1, above, corner - 1, corner - 1, above, corner});
        }
    }
    submit(surface, scratch.vertices, scratch.indices, softSides || softEnds);
}

void Painter::drawQuads(const Ptr<Surface>& surface, std::span<const TexturedQuad> quads) {
    if (quads.empty()) return;
    scratch.vertices.resize(quads.size() * 4);
    scratch.indices.clear();
    for (uint32_t index = 0; index < quads.size(); ++index) {
        placeCorners(&scratch.vertices[index * 4], quads[index]);
        for (const uint32_t corner : QUAD_INDICES) scratch.indices.push_back(index * 4 + corner);
    }
    submit(surface, scratch.vertices, scratch.indices, true);
}

void Painter::drawBand(std::span<const Point> outline, uint32_t color) {
    // One target pixel in local units. A scale of 0 makes it infinite, and the band is skipped.
    const double pixel = 1 / state.matrix.largestScale();
    if (outline.size() < 4 || !std::isfinite(pixel)) return;
    scratch.vertices.clear();
    scratch.indices.clear();
    const auto addVertex = [&](Point point, double alpha) {
        scratch.vertices.push_back(placed(tinted(color, alpha), state.matrix.map(point), 0.5, 0.5));
        return static_cast<uint32_t>(scratch.vertices.size() - 1);
    };
    const auto addQuad = [&](const std::array<uint32_t, 4>& corners) {
        for (const uint32_t corner : QUAD_INDICES) scratch.indices.push_back(corners[corner]);
    };

    // The outline goes in first, so a point's index is also its vertex's index, on which both
    // loops below rely.
    for (const Point point : outline) addVertex(point, state.alpha);
    const auto last = static_cast<uint32_t>(outline.size() - 1);
    // Pairs each point with the one across the band. Six points give the quads 0, 1, 5, 4 and 1,
    // 2, 4, 3.
    for (uint32_t from = 0; from < last / 2; ++from) addQuad({from, from + 1, last - from, last - from - 1});

    for (uint32_t from = 0; from <= last; ++from) {
        const uint32_t to = from == last ? 0 : from + 1;
        const Point edge = outline[to] - outline[from];
        // Repeated points have no direction, and their length of 0 would be divided by.
        if (edge == Point{}) continue;
        // With y pointing down, a clockwise top edge (1, 0) yields (0, -1), which points up and
        // away from the band.
        const Point outward = Point{edge.y, -edge.x} * (pixel / std::hypot(edge.x, edge.y));
        addQuad({from, to, addVertex(outline[from] + outward, 0), addVertex(outline[to] + outward, 0)});
    }
    submit(Surface::white(), scratch.vertices, scratch.indices, true);
}

void Painter::placeCorners(Vertex* corners, const TexturedQuad& quad) const {
    const auto& [area, uv, color] = quad;
    const Matrix& matrix = state.matrix;
    const Vertex vertex = tinted(color, state.alpha);
    corners[0] = placed(vertex, matrix.map(Point{area.x, area.y}), uv.x, uv.y);
    corners[1] = placed(vertex, matrix.map(Point{area.right(), area.y}), uv.right(), uv.y);
    corners[2] = placed(vertex, matrix.map(Point{area.x, area.bottom()}), uv.x, uv.bottom());
    corners[3] = placed(vertex, matrix.map(Point{area.right(), area.bottom()}), uv.right(), uv.bottom());
}

void Painter::submit(const Ptr<Surface>& surface, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     bool softEdged) {
    const Extent extent = Extent::of(vertices);
    if (!state.clipBox.overlaps(extent)) return;
    // Copying overwrites what lies beneath, so a translucent or fading mesh must be blended even
    // when blending is off.
    const bool copies = !state.blending && state.alpha == 1 && !softEdged && state.numSlantedClips == 0;
    const Material material{surface, copies ? Blend::Copy : Blend::Over, state.colorMatrix};
    if (state.numSlantedClips == 0 && state.clipBox.contains(extent)) {
        return list.add(material, vertices, indices, extent);
    }
    const Mesh mesh = clipTriangles(vertices, indices, planesCrossing(extent));
    // Cutting can leave nothing, and Extent::of() needs a vertex.
    if (!mesh.indices.empty()) list.add(material, mesh.vertices, mesh.indices, Extent::of(mesh.vertices));
}

std::vector<HalfPlane> Painter::planesCrossing(const Extent& extent) const {
    std::vector<HalfPlane> planes(slantedClips.begin(), slantedClips.begin() + state.numSlantedClips);
    const Extent& box = state.clipBox;
    // Only the sides that the mesh crosses are added, as the others could not cut it. With the
    // box's left at 10, a vertex at x = 4 gives 4 - 10 = -6 and is outside.
    if (extent.left < box.left) planes.push_back({1, 0, -box.left});
    if (extent.right > box.right) planes.push_back({-1, 0, box.right});
    if (extent.top < box.top) planes.push_back({0, 1, -box.top});
    if (extent.bottom > box.bottom) planes.push_back({0, -1, box.bottom});
    return planes;
}

}  // namespace platform
