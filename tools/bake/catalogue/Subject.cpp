/*
 * Works out which colours of a family's drawing form its body and repaints them with a coat. The
 * constructor renders the drawing, counts pixels by colour and stores each body colour's shade
 * relative to the main one. wearing() then makes one copy of the coat per body colour, lightened
 * or darkened by that shade, so the modelling of the body survives. Other colours are left alone.
 */
#include "bake/catalogue/Subject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/Drawing.h"
#include "bake/catalogue/Family.h"
#include "bake/catalogue/Wardrobe.h"
#include "platform/core/Text.h"

namespace bake {
namespace {

using namespace platform;

constexpr double GREY_BELOW_CHROMA = 0.13;
constexpr double INK_BELOW_LIGHTNESS = 0.17;  // Eyes and mouths.
constexpr double SAME_HUE_DEGREES = 22;
// Also the largest shade that shadeBetween() gives.
constexpr double SAME_BODY_LIGHTNESS = 0.3;
constexpr double LEAST_SHADE = 0.09;  // Two parts that differ only in hue must still differ under one coat.
constexpr double CONTOUR_SHADE = -0.22;
constexpr double CONTOUR_WIDTH = 0.9;

struct Channels {
    explicit Channels(Rgb colour)
        : red((colour >> 16 & 0xFF) / 255.0), green((colour >> 8 & 0xFF) / 255.0), blue((colour & 0xFF) / 255.0) {}

    double lightness() const { return 0.3 * red + 0.59 * green + 0.11 * blue; }
    bool isGrey() const { return std::max({red, green, blue}) - std::min({red, green, blue}) < GREY_BELOW_CHROMA; }
    // The angle on the colour wheel, from -180 to 180: pure red is 0, green 120, blue -120.
    double hueDegrees() const { return std::atan2(std::sqrt(3) * (green - blue), 2 * red - green - blue) * 180 / M_PI; }

    double red, green, blue;
};

// Not symmetric: only `colour` is tested for ink. Greys match greys by lightness alone, since
// their hue means little.
bool isShadeOf(Rgb colour, Rgb main) {
    const Channels one(colour);
    const Channels other(main);
    if (one.lightness() < INK_BELOW_LIGHTNESS || one.isGrey() != other.isGrey()) return false;
    if (std::abs(one.lightness() - other.lightness()) > SAME_BODY_LIGHTNESS) return false;
    // The remainder takes the short way round the wheel: hues of 170 and -170 differ by 20
    // degrees, not 340, and so match.
    return one.isGrey() || std::abs(std::remainder(one.hueDegrees() - other.hueDegrees(), 360)) < SAME_HUE_DEGREES;
}

// Exactly 0 for the main colour itself. Another colour that is 0.02 darker gets -0.09, and one
// that is 0.5 lighter gets 0.3.
double shadeBetween(Rgb colour, Rgb main) {
    const double shade = Channels(colour).lightness() - Channels(main).lightness();
    return colour == main ? 0 : std::copysign(std::clamp(std::abs(shade), LEAST_SHADE, SAME_BODY_LIGHTNESS), shade);
}

// Toward white for a positive shade, and toward a deep violet, which keeps shadows from looking dirty, otherwise.
Rgb shaded(Rgb colour, double shade) {
    const Rgb target = shade > 0 ? 0xFFFFFF : 0x2A1245;
    // A shade of 0.3 mixes in 60% white, one of -0.3 mixes in 45% violet, and 0 leaves the colour
    // as it is.
    const double share = std::abs(shade) * (shade > 0 ? 2 : 1.5);
    Rgb mixed = 0;
    for (int shift : {16, 8, 0}) {
        const double channel = std::lerp(colour >> shift & 0xFF, target >> shift & 0xFF, share);
        mixed |= static_cast<Rgb>(std::lround(channel)) << shift;
    }
    return mixed;
}

// How many pixels each of the drawing's colours covers.
std::map<Rgb, int> measureColours(const Sources& sources, const Family& family, const std::string& markup) {
    std::map<Rgb, int> areas;
    // Enters every colour with an area of 0, so one that never shows in the rendering is still
    // known to "paint".
    recolour(markup, [&](Rgb colour) { return areas.emplace(colour, 0).first->first; });
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 32 32">)" + markup + "</svg>";
    const Bitmap bitmap = Drawing::fromText(sources, family.file, family.picture, svg).render();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint32_t argb = bitmap.pixel(x, y);
            // Blended pixels along the edges mostly match no listed colour, and translucent ones
            // are skipped, so neither adds to the areas.
            if (argb >> 24 == 0xFF && areas.contains(argb & 0xFFFFFF)) ++areas[argb & 0xFFFFFF];
        }
    }
    return areas;
}

// The colours that the family lists under "paint", else the one that covers most and its shades. The main one is first.
std::vector<Rgb> bodyColours(const Family& family, const std::map<Rgb, int>& areas) {
    std::vector<Rgb> body;
    if (family.has("paint")) {
        for (const std::string& name : text::split(family.setting("paint"), ",")) {
            const std::optional<Rgb> colour = parseColour(name);
            // Only colours that occur in the drawing are accepted, because wearing() replaces them
            // by their exact value.
            if (!colour || !areas.contains(*colour)) family.fail("its icon has no colour \"" + name + "\"");
            body.push_back(*colour);
        }
        return body;
    }
    if (areas.empty()) family.fail("its icon has no colour to paint over");
    // Among equal areas the lowest colour value wins, as the map is sorted and max_element returns
    // the first.
    const Rgb main = std::ranges::max_element(areas, {}, [](const auto& entry) { return entry.second; })->first;
    body.push_back(main);
    for (const auto& [colour, area] : areas) {
        // The main colour can pass this test too and be listed twice; the constructor's map merges
        // the two.
        if (isShadeOf(colour, main)) body.push_back(colour);
    }
    return body;
}

}  // namespace

Subject::Subject(const Sources& sources, const Wardrobe& wardrobe, const Family& family) {
    const std::string& name = family.setting("icon");
    // Our own drawing takes precedence over an icon of the same name.
    std::optional<Wardrobe::Prop> drawing = wardrobe.ownProp("subject", name);
    if (!drawing) drawing = wardrobe.icon(name);
    if (!drawing) family.fail("there is no icon \"" + name + "\"");
    _markup = recolour(drawing->markup, [](Rgb colour) { return colour; });  // Spells every colour out in full.

    const std::vector<Rgb> body = bodyColours(family, measureColours(sources, family, _markup));
    // Measured against the first body colour, so the order of "paint" decides which part wears the
    // coat unchanged.
    for (Rgb colour : body) _shades[colour] = shadeBetween(colour, body.front());
}

// Half of the stroke falls outside the shapes, which widens the silhouette by 0.45 units. The
// shade of -0.22 mixes in 33% violet.
std::string Subject::contour(Rgb tint) const {
    const Rgb dark = shaded(tint, CONTOUR_SHADE);
    return fmt::format(R"(<g stroke="{}" stroke-width="{}" stroke-linejoin="round">{}</g>)", colourText(dark),
                       CONTOUR_WIDTH, recolour(_markup, [dark](Rgb) { return dark; }));
}

std::string Subject::wearing(const std::string& coatId, const std::string& coat) const {
    std::string paints;
    std::string markup = _markup;
    for (const auto& [colour, shade] : _shades) {
        const std::string id = fmt::format("coat-{:06x}", colour);
        const std::string paint = recolour(coat, [amount = shade](Rgb inCoat) { return shaded(inCoat, amount); });
        // Each copy needs an id of its own, such as "coat-ff8800", or the references below could
        // not tell them apart.
        paints += text::replaceFirst(paint, "id=\"" + coatId + '"', "id=\"" + id + '"');
        // The quotes make this match whole attribute values only. A replaced value is a url(), so
        // a later round can't match it again.
        markup = text::replaceAll(markup, '"' + colourText(colour) + '"', "\"url(#" + id + ")\"");
    }
    return "<defs>" + paints + "</defs>" + markup;
}

}  // namespace bake
