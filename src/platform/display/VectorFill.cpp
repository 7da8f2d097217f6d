/*
 * Records outlines as a flat list of nodes and has FreeType turn them into a coverage image when
 * they are first painted. That image is drawn as one quad in the given colour, so another colour
 * needs no new image. Changing the nodes drops it, and painting at another density replaces it.
 */
#include "platform/display/VectorFill.h"

#include <algorithm>
#include <climits>

#include "platform/core/Numbers.h"
#include "platform/display/render/FreeType.h"
#include "platform/display/render/Painter.h"

namespace platform {

void VectorFill::clear() {
    nodes.clear();
    coverage.reset();
}

void VectorFill::moveTo(Point point) {
    // A start with nothing after it encloses nothing, so a second `moveTo` in a row replaces it.
    if (!nodes.empty() && nodes.back().role == Role::Start) nodes.pop_back();
    append(point, Role::Start);
}

void VectorFill::lineTo(Point point) {
    append(point, Role::Corner);
}

void VectorFill::curveTo(Point control, Point end) {
    // A control point always has a node before it and its end after it; `bounds` reads both
    // neighbours without a check.
    append(control, Role::Control);
    append(end, Role::Corner);
}

void VectorFill::append(Point point, Role role) {
    // Drawing without a `moveTo` begins at the origin. The first node is thus always a start,
    // which `rasterize` needs to open its first contour.
    if (nodes.empty() && role != Role::Start) nodes.push_back({{}, Role::Start});
    // The sum is not finite if either coordinate is not. One such point would spoil the bounds of
    // the whole fill.
    if (!std::isfinite(point.x + point.y)) point = {};
    nodes.push_back({point, role});
    coverage.reset();
}

Rect VectorFill::bounds() const {
    if (nodes.empty()) return {};
    Rect all{nodes[0].point.x, nodes[0].point.y};
    for (size_t index = 1; index < nodes.size(); ++index) {
        Point point = nodes[index].point;
        if (nodes[index].role == Role::Control) {
            // A curve does not reach its control point. Each coordinate turns back at most once.
            const auto turn = [](double from, double control, double to) {
                const double bend = from - 2 * control + to;
                // This is where the coordinate stops and turns. From 0 by 10 to 0, `bend` is -20
                // and `t` 0.5, which gives 5. From 0 by 10 to 15, `t` would be 2 and is clamped to
                // the end, 15. Without a bend the coordinate runs evenly and the ends suffice.
                const double t = bend == 0 ? 0 : std::clamp((from - control) / bend, 0.0, 1.0);
                return std::lerp(std::lerp(from, control, t), std::lerp(control, to, t), t);
            };
            const Point from = nodes[index - 1].point;
            const Point to = nodes[index + 1].point;
            // The two turns may happen at different moments, so this point need not lie on the
            // curve, but its coordinates bound it.
            point = {turn(from.x, point.x, to.x), turn(from.y, point.y, to.y)};
        }
        all = united(all, {point.x, point.y});
    }
    return all;
}

void VectorFill::paint(Painter& painter, uint32_t color) {
    // FreeType counts an outline's points in a short.
    if (nodes.size() < 3 || nodes.size() > SHRT_MAX) return;
    const double density = painter.sharpDensity();
    if (!coverage || density != coverageDensity) rasterize(density);
    const TexturedQuad quad{coveredArea, {0, 0, 1, 1}, color};
    painter.drawQuads(coverage, {&quad, 1});
}

void VectorFill::rasterize(double density) {
    constexpr double LONGEST_SIDE = 2048;
    // The density asked for is kept, not the reduced one below. Otherwise `paint` would find a
    // difference each time and rasterize a large fill again and again.
    coverageDensity = density;
    const Rect area = bounds();
    // A shape 1000 wide at density 4 would need 4000 pixels, so its density drops to 2.048. The
    // 1.0 avoids dividing by zero for a shape without size.
    density = std::min(density, LONGEST_SIDE / std::max({area.width, area.height, 1.0}));

    // A clear pixel on every side keeps the edges smooth when the fill is turned.
    const Rect pixels = wholePixelsAround(Matrix::scaling(density).map(area), 1);
    coveredArea = Matrix::scaling(1 / density).map(pixels);
    coverage =
        std::make_shared<Surface>(Surface::Format::Coverage, truncateToInt(pixels.width), truncateToInt(pixels.height));

    using Index = std::remove_pointer_t<decltype(FT_Outline::contours)>;
    std::vector<FT_Vector> points;
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags;
    std::vector<Index> outlineEnds;
    for (const Node& node : nodes) {
        if (node.role == Role::Start) outlineEnds.emplace_back();
        // Each node overwrites the end of its contour with its own index, so the last one stands.
        // Outlines of 4 and 3 nodes end at 3 and 6.
        outlineEnds.back() = static_cast<Index>(points.size());
        // FreeType's y grows upward.
        points.push_back({roundToInt((node.point.x * density - pixels.x) * FREETYPE_PIXEL),
                          roundToInt((pixels.bottom() - node.point.y * density) * FREETYPE_PIXEL)});
        tags.push_back(node.role == Role::Control ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_ON);
    }

    FT_Outline outline{static_cast<Index>(outlineEnds.size()),
                       static_cast<Index>(points.size()),
                       points.data(),
                       tags.data(),
                       outlineEnds.data(),
                       FT_OUTLINE_EVEN_ODD_FILL};
    const FT_Bitmap target{.rows = static_cast<unsigned>(coverage->height()),
                           .width = static_cast<unsigned>(coverage->width()),
                           .pitch = coverage->width(),
                           .buffer = coverage->editRows(0, coverage->height()),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(freeType().get(), &outline, &target);
}

}  // namespace platform
