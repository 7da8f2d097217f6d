/*
 * Loads the project's own props and coats once, by id, and afterwards only looks them up. Icons
 * are not copied in: each request goes to the Sources object, which must therefore outlive the
 * wardrobe. A lookup that finds nothing returns an empty result, and callers choose between a
 * fallback and an error.
 */
#include "bake/catalogue/Wardrobe.h"

#include <sstream>

#include "bake/BakeError.h"
#include "bake/Markup.h"
#include "bake/Sources.h"

namespace bake {
namespace {

constexpr const char* PROPS_FILE = "art/collectibles/props.svg";
constexpr const char* COATS_FILE = "art/collectibles/coats.svg";

Wardrobe::Prop readProp(pugi::xml_node symbol) {
    Wardrobe::Prop prop;
    double width = 0;
    double height = 0;
    std::istringstream viewBox(symbol.attribute("viewBox").value());
    // A viewBox gives a corner and a size, while Box holds edges: "-5 -8 10 8" becomes left -5,
    // top -8, right 5, bottom 0. The numbers must be separated by blanks; a comma or a missing
    // attribute ends in the error.
    if (!(viewBox >> prop.box.left >> prop.box.top >> width >> height)) {
        throw BakeError(PROPS_FILE, symbol.attribute("id").value(), "needs a viewBox");
    }
    prop.box.right = prop.box.left + width;
    prop.box.bottom = prop.box.top + height;
    for (pugi::xml_node child : symbol.children()) prop.markup += xmlText(child);
    return prop;
}

}  // namespace

Wardrobe::Wardrobe(const Sources& sources) : _sources(sources) {
    Markup props(sources, PROPS_FILE, "", sources.read(PROPS_FILE));
    for (pugi::xml_node symbol : props.root().children()) _props[symbol.attribute("id").value()] = readProp(symbol);
    Markup coats(sources, COATS_FILE, "", sources.read(COATS_FILE));
    for (pugi::xml_node paint : coats.root().children()) _coats[paint.attribute("id").value()] = xmlText(paint);
}

std::optional<Wardrobe::Prop> Wardrobe::ownProp(const std::string& slot, const std::string& name) const {
    const auto found = _props.find(slot + "-" + name);
    return found == _props.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Wardrobe::Prop> Wardrobe::icon(const std::string& name) const {
    const std::string* body = _sources.icons().find(name);
    return body ? std::optional(Prop{*body, {0, 0, Icons::SIDE, Icons::SIDE}}) : std::nullopt;
}

// The pointer leads into the map, which doesn't change after construction, so it holds as long as
// the wardrobe does.
const std::string* Wardrobe::coat(const std::string& name) const {
    const auto found = _coats.find(name);
    return found == _coats.end() ? nullptr : &found->second;
}

}  // namespace bake
