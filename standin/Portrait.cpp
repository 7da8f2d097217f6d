/*
 * Draws a portrait from ellipses alone. `drawPortrait` hashes the id and lets single bytes of the
 * digest choose colours, haircut and fringe, so the same id gives the same picture at a given
 * side. `paint` lays each shape over what is there already, with soft edges from `blend`, and so
 * the order of the calls decides what hides what.
 */
#include "standin/Portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Digest.h"
#include "platform/core/Numbers.h"

namespace standin {
namespace {

constexpr int USUAL_SIDE = 200;
constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 512;

// The choice is a remainder by the number of entries, so adding, removing or reordering entries
// changes the portraits of existing ids.
constexpr std::array BACKDROPS{0xFFD166u, 0x8FD9C4u, 0x9CC9F5u, 0xF7A8B8u, 0xC5B3F0u, 0xB8E08Au, 0xFFB787u};
constexpr std::array SKINS{0xFBDCC4u, 0xF0C29Bu, 0xD9A074u, 0xB57B52u, 0x8C5A3Bu};
constexpr std::array HAIR{0x2F2733u, 0x5B3A29u, 0xA85A2Eu, 0xD9A441u, 0x7C8594u};
constexpr std::array SHIRTS{0xE4572Eu, 0x2E86ABu, 0x3FA34Du, 0x7251B5u, 0x2F375Cu, 0xD6336Cu};
constexpr uint32_t INK = 0x2B2233;
constexpr uint32_t MOUTH = 0x8E2F3C;

// In fractions of the side. Nothing of it is painted above `top`.
struct Ellipse {
    double x, y, radiusX, radiusY;
    double top = 0;
};

// Mixes each colour channel by itself and makes the result opaque. From 0x00 to 0xFF with an
// amount of 0.2, a channel becomes 51.
uint32_t blend(uint32_t under, uint32_t over, double amount) {
    uint32_t mixed = 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        mixed |= uint32_t(roundToInt(std::lerp(under >> shift & 0xFF, over >> shift & 0xFF, amount))) << shift;
    }
    return mixed;
}

void paint(Bitmap& picture, const Ellipse& shape, uint32_t colour) {
    const double side = picture.width;
    // The pixels a shape may touch, with a margin for its soft edge, kept within the picture. The
    // end is exclusive: at side 200, centre 0.5 and radius 0.25 give 49 to 152. The width bounds
    // the rows too, so the picture must be square.
    const auto span = [&](double centre, double radius) {
        return std::pair(std::max(0, floorToInt((centre - radius) * side) - 1),
                         std::min(picture.width, floorToInt((centre + radius) * side) + 2));
    };
    const auto [left, right] = span(shape.x, shape.radiusX);
    const auto [top, bottom] = span(shape.y, shape.radiusY);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const double x = (column + 0.5) / side;
            const double y = (row + 0.5) / side;
            const double reach = std::hypot((x - shape.x) / shape.radiusX, (y - shape.y) / shape.radiusY);
            // `reach` is 0 at the centre and 1 on the edge, so this is roughly the distance inside
            // the edge, or below the cut at `top` if that is nearer.
            const double depth = std::min((1 - reach) * std::min(shape.radiusX, shape.radiusY), y - shape.top);
            // A pixel whose centre lies on the edge is half covered; half a pixel further in or
            // out makes it 1 or 0.
            const double coverage = std::clamp(depth * side + 0.5, 0.0, 1.0);
            if (coverage > 0) picture.setPixel(column, row, blend(picture.pixel(column, row), colour, coverage));
        }
    }
}

}  // namespace

Bitmap drawPortrait(const std::string& id, int side) {
    const auto genes = fromHex(sha256Hex(id)).value();
    // The cast keeps a byte above 127 from becoming a negative index. A byte of 200 picks entry 4
    // of the 7 backdrops.
    const auto pick = [&](const auto& choices, size_t gene) { return choices[uint8_t(genes[gene]) % choices.size()]; };
    const uint32_t skin = pick(SKINS, 0);
    const uint32_t hair = pick(HAIR, 1);
    constexpr std::array HAIRCUTS{Ellipse{0.5, 0.37, 0.25, 0.22}, Ellipse{0.5, 0.47, 0.3, 0.33},
                                  Ellipse{0.5, 0.17, 0.1, 0.09}, Ellipse{0.5, 0.35, 0.32, 0.27}};

    // The 0 is replaced first, or the clamp would turn it into 16.
    side = std::clamp(side == 0 ? USUAL_SIDE : side, MIN_SIDE, MAX_SIDE);
    Bitmap picture(side, side, 0xFF000000 | pick(BACKDROPS, 2));
    paint(picture, pick(HAIRCUTS, 3), hair);
    // Slightly larger than the face painted later, so that a rim of hair shows around it with
    // every haircut.
    paint(picture, {0.5, 0.4, 0.245, 0.22}, hair);
    paint(picture, {0.5, 1.02, 0.38, 0.27}, pick(SHIRTS, 4));
    paint(picture, {0.5, 0.73, 0.085, 0.1}, blend(skin, INK, 0.15));
    paint(picture, {0.5, 0.48, 0.215, 0.24}, skin);
    // Painted after the face, so that it falls over the forehead.
    paint(picture, {pick(std::array{0.45, 0.5, 0.55}, 5), 0.29, 0.17, 0.085}, hair);
    for (const double direction : {-1, 1}) {
        paint(picture, {0.5 + direction * 0.085, 0.48, 0.022, 0.03}, INK);
        paint(picture, {0.5 + direction * 0.135, 0.56, 0.038, 0.026}, blend(skin, 0xF0566B, 0.3));
    }
    // The cut at 0.585, just below the centre, leaves only the lower half of the ellipse: a smile.
    paint(picture, {0.5, 0.58, 0.068, 0.062, 0.585}, MOUTH);
    return picture;
}

}  // namespace standin
