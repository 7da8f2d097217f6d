/*
 * Turns markup into a flat list of text runs, each with its complete format. The text is wrapped
 * in one root element, parsed as XML and walked in document order. Every level hands its own
 * format down by reference, so a closing tag needs no work to bring the outer style back. Tags
 * other than font and br leave the style alone, but their contents are kept.
 */
#include "platform/display/text/Markup.h"

#include <charconv>
#include <pugixml.hpp>

#include "platform/core/Text.h"

namespace platform {

namespace {

// Bounds the recursion. The root's contents are at depth 1, so 31 tags may nest in it and a 32nd
// makes the whole parse fail.
constexpr int DEEPEST_NESTING = 32;

uint32_t readColor(std::string_view value, uint32_t fallback) {
    if (value.starts_with('#')) value.remove_prefix(1);
    if (value.starts_with("0x")) value.remove_prefix(2);
    uint32_t color = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), color, 16);
    // The whole value must be hexadecimal, so a missing or half-readable colour keeps the outer
    // one. Of "80FF0000" the mask leaves FF0000.
    return error == std::errc() && end == value.end() ? color & 0xFFFFFF : fallback;
}

TextFormat restyled(TextFormat format, pugi::xml_node font) {
    if (const auto face = font.attribute("face")) format.font = face.value();
    // A missing or unreadable size reads as 0 and keeps the outer one.
    if (const double size = font.attribute("size").as_double(); size > 0) format.size = size;
    format.color = readColor(font.attribute("color").value(), format.color);
    return format;
}

bool collectRuns(pugi::xml_node parent, const TextFormat& format, int depth, std::vector<TextRun>& runs) {
    if (depth > DEEPEST_NESTING) return false;
    for (const pugi::xml_node node : parent) {
        const std::string tag = text::toLower(node.name());
        if (node.type() != pugi::node_element) {
            runs.push_back({text::decode(node.value()), format});
        } else if (tag == "br") {
            runs.push_back({U"\n", format});
        } else if (!collectRuns(node, tag == "font" ? restyled(format, node) : format, depth + 1, runs)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<TextRun>> parseMarkup(const std::string& markup, const TextFormat& format) {
    const std::string xml = "<text>" + text::replaceAll(markup, "<br>", "<br/>") + "</text>";
    pugi::xml_document document;
    // Without this option, a blank standing alone between two tags would be lost.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    std::vector<TextRun> runs;
    const bool wellFormed = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8) &&
                            collectRuns(document, format, 0, runs);
    return wellFormed ? std::optional(std::move(runs)) : std::nullopt;
}

}  // namespace platform
