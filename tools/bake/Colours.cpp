/*
 * Converts between hex text and colour numbers, and rewrites the colours in SVG text without
 * parsing it as XML. The rewriting scans for double-quoted attributes, passes those that paint and
 * hold a hex colour through a callback, and copies the rest unchanged, so values such as "none"
 * survive.
 */
#include "bake/Colours.h"

#include <fmt/format.h>

#include <charconv>

namespace bake {

std::optional<Rgb> parseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    Rgb digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return digits;
    // Doubles each digit: "#1a2" is read as 0x1a2 and becomes 0x11aa22.
    return (digits >> 8) * 0x110000 + (digits >> 4 & 0xF) * 0x1100 + (digits & 0xF) * 0x11;
}

std::string colourText(Rgb colour) {
    return fmt::format("#{:06x}", colour);
}

std::string recolour(std::string_view markup, const std::function<Rgb(Rgb)>& change) {
    std::string result;
    for (size_t quote; (quote = markup.find("=\"")) != std::string_view::npos;) {
        const std::string_view before = markup.substr(0, quote);
        const std::string_view value = markup.substr(quote + 2, markup.find('"', quote + 2) - quote - 2);
        const bool paints = before.ends_with("fill") || before.ends_with("stroke") || before.ends_with("stop-color");
        const auto colour = paints ? parseColour(value) : std::nullopt;
        result.append(before).append("=\"").append(colour ? colourText(change(*colour)) : std::string(value));
        // Stops at the closing quote, which is copied with the text that follows.
        markup.remove_prefix(quote + 2 + value.size());
    }
    return result.append(markup);
}

}  // namespace bake
