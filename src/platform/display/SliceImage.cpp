/*
 * Draws a texture as a grid of four lines each way, with ends that keep their shape and a middle
 * that stretches. The factories turn each kind of slicing into a centre rectangle. `paint` splits
 * that into two independent axes, and `Cuts` works out for each where the lines go and which part
 * of the surface they show.
 */
#include "platform/display/SliceImage.h"

#include <algorithm>

#include "platform/display/render/Painter.h"

namespace platform {

namespace {

struct Span {
    double start;
    double length;

    double end() const { return start + length; }
};

// One direction of a sliced texture.
struct Cuts {
    // `whole`, `middle` and `content` are measured in the untrimmed texture; `uv` is the stretch
    // of `content` in the surface's own coordinates.
    double whole;
    Span middle;
    Span content;
    Span uv;

    // The grid lines that fill `length`, with the two ends enlarged by `endScale` if they fit.
    Painter::GridLines stretchedTo(double length, double endScale) const {
        // Keeps the cuts in order and inside the texture: a middle from 80 to 130 in a whole of
        // 100 ends at 100 and leaves no far end.
        const double first = std::clamp(middle.start, 0.0, whole);
        const double second = std::clamp(middle.end(), first, whole);
        const double ends = first + whole - second;
        // Ends of 20 and 20 in a length of 30 shrink to a scale of 0.75, and the middle gets
        // nothing.
        if (ends * endScale > length) endScale = length / ends;

        const auto lineAt = [&](double source, double position) {
            return Painter::GridLine{position, uv.start + uv.length * (source - content.start) / content.length};
        };
        // Maps a place in the texture to one in the image. With cuts at 20 and 80 in 100, a length
        // of 200 and scale 1, 50 lands at 20 + 160 * 30 / 60 = 100. The first two cases also catch
        // an empty middle, which would divide by 0.
        const auto place = [&](double source) {
            if (source <= first) return source * endScale;
            if (source >= second) return length - (whole - source) * endScale;
            return first * endScale + (length - ends * endScale) * (source - first) / (second - first);
        };
        // A trimmed texture has no pixels outside its content, so the lines stop there.
        const auto cut = [&](double source, double position) {
            const double inside = std::clamp(source, content.start, content.end());
            // A line that was not moved keeps the position it was given. With an empty middle both
            // cuts share one source but not one position, which `place` could not tell apart.
            return lineAt(inside, inside == source ? position : place(inside));
        };
        return {{cut(0, 0), cut(first, first * endScale), cut(second, length - (whole - second) * endScale),
                 cut(whole, length)},
                4};
    }
};

}  // namespace

Slices Slices::horizontal(Ptr<Texture> texture, double first, double middle) {
    // Read before the texture is moved away. A middle of the full height leaves no ends from top
    // to bottom.
    const double height = texture ? texture->height() : 0;
    return {std::move(texture), {first, 0, middle, height}, Kind::Horizontal};
}

Slices Slices::vertical(Ptr<Texture> texture, double first, double middle) {
    const double width = texture ? texture->width() : 0;
    return {std::move(texture), {0, first, width, middle}, Kind::Vertical};
}

Slices Slices::nine(Ptr<Texture> texture, const Rect& center) {
    return {std::move(texture), center, Kind::Nine};
}

SliceImage::SliceImage(Slices slices)
    : Box(slices.texture ? slices.texture->width() : 0, slices.texture ? slices.texture->height() : 0),
      _slices(std::move(slices)) {}

void SliceImage::paint(Painter& painter) {
    if (!_slices.texture || _slices.texture->content().empty() || localBounds().empty()) return;
    const Texture& texture = *_slices.texture;
    const Rect& center = _slices.center;
    const Rect& content = texture.content();
    const Rect& uv = texture.uv();
    const Cuts across{texture.width(), {center.x, center.width}, {content.x, content.width}, {uv.x, uv.width}};
    const Cuts down{texture.height(), {center.y, center.height}, {content.y, content.height}, {uv.y, uv.height}};

    // Horizontal ends grow with the height: a texture 20 high shown at 40 gets ends twice as wide.
    // Vertical ones follow the width, and nine slices keep their corners at scale 1.
    const double sideScale = _slices.kind == Slices::Kind::Horizontal ? height() / texture.height() : 1;
    const double capScale = _slices.kind == Slices::Kind::Vertical ? width() / texture.width() : 1;
    painter.drawGrid(texture.surface(), across.stretchedTo(width(), sideScale), down.stretchedTo(height(), capScale),
                     color());
}

}  // namespace platform
