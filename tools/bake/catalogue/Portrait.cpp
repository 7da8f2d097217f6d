/*
 * Composes one collectible's SVG in layers. A Look sorts the member's words by their sign, then a
 * Composer appends markup for them in painting order, while `bounds` grows to hold each placed
 * prop and `tint` takes the coat's first colour. The crop and the aura depend on both, so
 * document() must come last. A word that matches no drawing stops the bake through family.fail().
 */
#include "bake/catalogue/Portrait.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/Icons.h"
#include "bake/catalogue/Family.h"
#include "bake/catalogue/Subject.h"
#include "bake/catalogue/Wardrobe.h"
#include "logic/utils/ConfigRules.h"
#include "platform/core/Text.h"

namespace bake {
namespace {

using Box = Wardrobe::Box;
using Prop = Wardrobe::Prop;

constexpr double ANCHOR_WIDTH = 10;  // Hats and faces are drawn for a head this wide.
// In the subject's units, added on each side of the bounds.
constexpr double MARGIN = 0.6;
// Members 3 and 4 get the rare aura, 5 and 6 the precious one.
constexpr size_t FIRST_RARE_MEMBER = 3;
constexpr size_t FIRST_PRECIOUS_MEMBER = 5;

// Where a prop's origin goes, in the units of the subject's square.
struct Place {
    double x = 0;
    double y = 0;
    double scale = 1;
    double degrees = 0;
};

struct IconSpot {
    double centreX, centreY, side, degrees;
};

constexpr IconSpot BEHIND_SPOT = {23, 9, 24, 0};
// Right, then left. The length of this array is also the number of "+" words that a look may have.
constexpr IconSpot BESIDE_SPOTS[] = {{29, 26, 14, 6}, {3, 26, 13, -6}};
constexpr IconSpot SCATTER_SPOTS[] = {{1.5, 3, 8, -18}, {30.5, 2.5, 7, 16}, {32.5, 13.5, 5, -10}, {0, 24, 5.5, 12}};

// A look's words by their sign; the coat has none.
class Look {
public:
    // "gold ^crown +star" files "gold" under COAT, "crown" under '^' and "star" under '+'. A lone
    // "-" stands for nothing.
    Look(const Family& family, size_t member) {
        std::istringstream words(family.members[member].look);
        for (std::string word; words >> word;) {
            if (word == "-") continue;
            const bool isProp = platform::text::contains("^=<_+~", word.substr(0, 1));
            names[isProp ? word[0] : COAT].push_back(word.substr(isProp ? 1 : 0));
        }
        // Two words fit under '+' and '=', one under each other sign, the coat included. A surplus
        // word is refused here rather than drawn over another.
        for (const auto& [sign, list] : names) {
            if (list.size() > (sign == '+' ? std::size(BESIDE_SPOTS) : sign == '=' ? 2 : 1)) {
                family.fail("there is no room for \"" + list.back() + "\" in \"" + family.members[member].look + '"');
            }
        }
    }

    // An absent sign gives an empty list, so callers can loop without asking first.
    std::vector<std::string> operator[](char sign) const {
        return names.contains(sign) ? names.at(sign) : std::vector<std::string>{};
    }

    static constexpr char COAT = ' ';

private:
    std::map<char, std::vector<std::string>> names;
};

class Composer {
public:
    Composer(const Wardrobe& wardrobe, const Family& family, size_t member)
        : wardrobe(wardrobe), family(family), member(member), look(family, member) {}

    // Later layers cover earlier ones. Mirroring comes after the hat and before the '~' and '+'
    // icons, so it turns the dressed subject but leaves those icons the right way round.
    std::string compose(const Subject& subject) {
        for (const std::string& name : look['<']) putBehind(name);
        for (const std::string& name : look['_']) put(ownProp("base", name), {});
        putSubject(subject);
        putFace();
        for (const std::string& name : look['^']) putHat(name);
        if (family.has("flip")) mirror();
        for (const std::string& name : look['~']) {
            for (const IconSpot& spot : SCATTER_SPOTS) putIcon(name, spot);
        }
        // With "flip" the first icon takes spot 1 on the left and a second one wraps round to spot
        // 0 on the right.
        size_t side = family.has("flip") ? 1 : 0;  // Icons face left, so the first prop stays clear of the head.
        for (const std::string& name : look['+']) putIcon(name, BESIDE_SPOTS[side++ % std::size(BESIDE_SPOTS)]);
        return document();
    }

private:
    Prop ownProp(const std::string& slot, const std::string& name) const {
        const std::optional<Prop> prop = wardrobe.ownProp(slot, name);
        if (!prop) family.fail(fmt::format("there is no prop \"{}-{}\"", slot, name));
        return *prop;
    }

    // A setting such as "hat=16,5,13,-10": x, y, the head's width and an optional tilt.
    Place anchor(const std::string& key) const {
        // "16,5,13,-10" becomes the origin (16, 5), scale 1.3 and a tilt of -10 degrees.
        const std::vector<double> values = family.numbers(key);
        if (values.size() < 3) family.fail("\"" + key + "\" takes x, y and a width");
        return {values[0], values[1], values[2] / ANCHOR_WIDTH, values.size() > 3 ? values[3] : 0};
    }

    // SVG applies the list from right to left: scale, rotate, then translate. The corners below go
    // through the same steps by hand, and all four are needed because a tilt can make any of them
    // the outermost. At scale 1 and 90 degrees, the corner (10, 0) lands at 10 below the origin.
    void put(const Prop& prop, const Place& place) {
        markup += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({})">{}</g>)svg", place.x, place.y,
                              place.degrees, place.scale, prop.markup);
        const double cos = std::cos(place.degrees * M_PI / 180) * place.scale;
        const double sin = std::sin(place.degrees * M_PI / 180) * place.scale;
        for (double x : {prop.box.left, prop.box.right}) {
            for (double y : {prop.box.top, prop.box.bottom})
                include(place.x + x * cos - y * sin, place.y + x * sin + y * cos);
        }
    }

    void include(double x, double y) {
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                  std::max(bounds.bottom, y)};
    }

    void putIcon(const std::string& name, const IconSpot& spot) {
        const std::optional<Prop> icon = wardrobe.icon(name);
        if (!icon) family.fail("there is no icon or prop \"" + name + "\"");
        // Moving the icon by minus half its side puts its middle at the origin, so that it turns
        // and scales about the spot's centre.
        constexpr double HALF = Icons::SIDE / 2.0;
        constexpr double INK = HALF - 2;  // Icons leave a margin.
        put({fmt::format(R"svg(<g transform="translate({0} {0})">{1}</g>)svg", -HALF, icon->markup),
             {-INK, -INK, INK, INK}},
            {spot.centreX, spot.centreY, spot.side / Icons::SIDE, spot.degrees});
    }

    // Our own prop is already drawn in the subject's coordinates and needs no placing; an icon
    // does.
    void putBehind(const std::string& name) {
        if (const std::optional<Prop> prop = wardrobe.ownProp("back", name)) return put(*prop, {});
        putIcon(name, BEHIND_SPOT);
    }

    void putSubject(const Subject& subject) {
        if (look[Look::COAT].empty()) {
            markup += subject.plain();
            return;
        }
        const std::string name = look[Look::COAT].front();
        const std::string* coat = wardrobe.coat(name);
        if (!coat) family.fail("there is no coat \"" + name + "\"");
        // Used only to visit the colours; the returned markup is dropped. The first call sets
        // `tint` and later calls keep it.
        recolour(*coat, [this](Rgb colour) { return *(tint = tint.value_or(colour)); });
        if (!tint) family.fail("the coat \"" + name + "\" has no colour");
        // The contour goes first, so that only its rim shows around the coated subject.
        markup += subject.contour(*tint) + subject.wearing(name, *coat);
    }

    // The setting "smile" counts by its presence alone. Its eyes and mouth lie beneath the look's
    // own '=' props. The "face" anchor is read only when something is put there, so other families
    // can do without it.
    void putFace() {
        if (family.has("smile")) {
            put(ownProp("face", "eyes"), anchor("face"));
            put(ownProp("face", "smile"), anchor("face"));
        }
        for (const std::string& name : look['=']) put(ownProp("face", name), anchor("face"));
    }

    void putHat(const std::string& name) {
        const Place head = anchor("hat");
        if (const std::optional<Prop> hat = wardrobe.ownProp("hat", name)) return put(*hat, head);
        // An icon used as a hat is at least 10 wide and is raised by 28% of its side. For a head
        // at y 5 with width 13, its centre lies at 5 - 3.64 = 1.36.
        const double side = std::max(10.0, head.scale * ANCHOR_WIDTH);
        putIcon(name, {head.x, head.y - side * 0.28, side, head.degrees});
    }

    // Maps x to SIDE - x, so the old right edge becomes the new left one. The bounds must turn
    // with the markup, or the crop would miss a prop that sticks out on one side.
    void mirror() {
        markup = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", Icons::SIDE, markup);
        bounds = {Icons::SIDE - bounds.right, bounds.top, Icons::SIDE - bounds.left, bounds.bottom};
    }

    // Its own viewBox makes the aura fill the picture whatever the bounds are. The `color`
    // attribute passes the tint to parts painted with currentColor; a member without a coat gets
    // the fallback.
    std::string aura() const {
        const bool precious = family.isPhoenix() || member >= FIRST_PRECIOUS_MEMBER;
        if (!precious && member < FIRST_RARE_MEMBER) return "";
        return fmt::format(R"(<svg viewBox="0 0 100 100" color="{}">{}</svg>)", colourText(tint.value_or(0xFCB728)),
                           ownProp("aura", precious ? "precious" : "rare").markup);
    }

    // The inner viewBox scales the composition to fit the picture and, by SVG's default, keeps its
    // proportions and centres it. A prop that reaches far out therefore makes everything but the
    // aura smaller.
    std::string document() const {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1})"
                           R"(<svg viewBox="{2:.2f} {3:.2f} {4:.2f} {5:.2f}">{6}</svg></svg>)",
                           logic::COLLECTIBLE_SIDE, aura(), bounds.left - MARGIN, bounds.top - MARGIN,
                           bounds.right - bounds.left + 2 * MARGIN, bounds.bottom - bounds.top + 2 * MARGIN, markup);
    }

    const Wardrobe& wardrobe;
    const Family& family;
    size_t member;
    Look look;
    std::string markup;
    // Starts one unit inside the square and never shrinks, so members whose props stay within it
    // are all drawn at the same scale.
    Box bounds = {1, 1, Icons::SIDE - 1, Icons::SIDE - 1};
    std::optional<Rgb> tint;  // The first colour of the coat.
};

}  // namespace

std::string drawPortrait(const Wardrobe& wardrobe, const Family& family, const Subject& subject, size_t member) {
    return Composer(wardrobe, family, member).compose(subject);
}

}  // namespace bake
