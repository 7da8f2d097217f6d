/*
 * Parses an SVG source and expands it in place: placeholders in braces become values, and part and
 * icon elements become groups that hold the drawing they name. Expansion first settles the values
 * and drops the elements that only declare them, then walks the tree. A part is a nested document,
 * expanded with values of its own before its content is copied into the parent. Faults found on
 * the way are thrown with the file and id of the document concerned.
 */
#include "bake/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/BakeError.h"
#include "bake/Colours.h"
#include "bake/Sources.h"

namespace bake {

namespace {

// Parts nested deeper than this include each other.
constexpr int MAX_PART_DEPTH = 12;

Markup::Values attributesOf(pugi::xml_node node) {
    Markup::Values values;
    for (const pugi::xml_attribute attribute : node.attributes()) values[attribute.name()] = attribute.value();
    return values;
}

// Removes the attribute and answers its value.
std::string take(pugi::xml_node node, const std::string& name, const std::string& fallback = "") {
    // Copied before the removal, which ends the life of the attribute's own text.
    std::string value = node.attribute(name.c_str()).as_string(fallback.c_str());
    node.remove_attribute(name.c_str());
    return value;
}

// Makes a <part> or <icon> a group that shows a drawing of that width at the element's x, y and size.
void turnIntoGroup(pugi::xml_node node, double naturalWidth) {
    // A size of 16 for a drawing 32 wide gives a scale of 0.5; without a size the scale is 1.
    const double scale = node.attribute("size").as_double(naturalWidth) / naturalWidth;
    node.remove_attribute("size");
    // SVG applies the rightmost step first: the content is scaled, moved to x and y, and only then
    // given the element's own transform.
    const std::string transform = fmt::format("{} translate({} {}) scale({})", take(node, "transform"),
                                              take(node, "x", "0"), take(node, "y", "0"), scale);
    node.append_attribute("transform") = transform.c_str();
    node.set_name("g");
}

}  // namespace

Markup::Markup(const Sources& sources, std::string file, std::string id, const std::string& text)
    : _sources(sources), _file(std::move(file)), _id(std::move(id)) {
    const pugi::xml_parse_result parsed = _document.load_buffer(text.data(), text.size());
    if (!parsed) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
        fail(fmt::format("line {}: {}", line, parsed.description()));
    }
}

std::vector<Markup::Values> Markup::variants() const {
    std::vector<Values> variants;
    for (const pugi::xml_node variant : root().children("variant")) variants.push_back(attributesOf(variant));
    return variants;
}

void Markup::expand(Values values) {
    // merge adds only keys that are not there yet, so given values win over defaults.
    values.merge(attributesOf(root().child("defaults")));
    root().remove_child("defaults");
    while (root().remove_child("variant")) continue;
    expandNode(root(), values);
}

void Markup::expandNode(pugi::xml_node node, const Values& values) const {
    if (node.type() == pugi::node_pcdata) node.set_value(filled(node.value(), values).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) attribute = filled(attribute.value(), values).c_str();
    for (const pugi::xml_node child : node.children()) expandNode(child, values);

    // The element is replaced last, so that its name may come from a placeholder and so that the
    // content drawn into it, already complete, is not filled again.
    const std::string_view element = node.name();
    if (element == "part") {
        drawPart(node);
    } else if (element == "icon") {
        drawIcon(node);
    }
}

std::string Markup::filled(std::string text, const Values& values) const {
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        // Without a closing brace, the key runs to the end of the text.
        const std::string key = text.substr(open + 1, text.find('}', open) - open - 1);
        const auto value = values.find(key);
        if (value == values.end()) fail(fmt::format("no value for {{{}}}", key));
        text.replace(open, key.size() + 2, value->second);
        // Continues behind the inserted value, so braces inside it are not taken for placeholders.
        open += value->second.size();
    }
    return text;
}

void Markup::drawPart(pugi::xml_node node) const {
    const std::string file = "art/parts/" + take(node, "name") + ".svg";
    // Without this limit, two parts that name each other would recurse until the stack ran out.
    if (_depth == MAX_PART_DEPTH) fail("parts include each other");
    if (!_sources.exists(file)) fail("there is no " + file);

    // The id is passed on, so an error names the part's file along with the picture that uses it.
    Markup part(_sources, file, _id, _sources.read(file));
    part._depth = _depth + 1;
    Values values = attributesOf(part.root().child("defaults"));
    // The defaults list the attributes that the part accepts. Each is taken from the element or
    // keeps its default; other attributes stay on the element and so end up on the group.
    for (auto& [key, value] : values) value = take(node, key, value);
    part.expand(values);

    const double width = part.root().attribute("width").as_double();
    // The width is the divisor of the scale, so zero cannot pass. The error blames the part and
    // not its user.
    if (width <= 0) part.fail("the root needs a width");
    turnIntoGroup(node, width);
    // The nodes are copied because they die with `part` at the end of this method.
    for (const pugi::xml_node child : part.root().children()) node.append_copy(child);
}

void Markup::drawIcon(pugi::xml_node node) const {
    const std::string name = take(node, "name");
    const std::string* original = _sources.icons().find(name);
    if (!original) fail(fmt::format("there is no icon \"{}\"", name));

    std::string body = recoloured(*original, take(node, "recolour"));
    // A fill repaints each colour that the icon's markup sets, after the recolouring. The
    // attribute also stays on the group, where shapes without a fill inherit it.
    if (const pugi::xml_attribute fill = node.attribute("fill")) {
        const auto colour = parseColour(fill.value());
        if (!colour) fail(fmt::format("\"{}\" is not a colour", fill.value()));
        body = recolour(body, [&](Rgb) { return *colour; });
    }
    turnIntoGroup(node, Icons::SIDE);
    // The body is a fragment that may hold several elements, so it is parsed straight into the
    // group.
    node.append_buffer(body.data(), body.size());
}

std::string Markup::recoloured(const std::string& body, const std::string& pairs) const {
    std::map<Rgb, Rgb> changes;
    std::istringstream stream(pairs);
    for (std::string pair; stream >> pair;) {
        const size_t colon = pair.find(':');
        // Without a colon both calls get the whole text, as npos + 1 wraps to 0, and the test
        // below rejects the pair.
        const auto from = parseColour(pair.substr(0, colon));
        const auto to = parseColour(pair.substr(colon + 1));
        if (colon == std::string::npos || !from || !to) fail(fmt::format("\"{}\" is not a pair of colours", pair));
        changes[*from] = *to;
    }
    // Each colour is looked up once, by its original value, so "#fff:#000 #000:#fff" swaps the
    // two.
    return recolour(body, [&](Rgb colour) { return changes.contains(colour) ? changes[colour] : colour; });
}

void Markup::fail(const std::string& reason) const {
    throw BakeError(_file, _id, reason);
}

std::string xmlText(pugi::xml_node node, unsigned format) {
    std::ostringstream stream;
    node.print(stream, "  ", format);
    return std::move(stream).str();
}

}  // namespace bake
