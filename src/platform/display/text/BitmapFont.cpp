/*
 * Reads an XML description of a glyph sheet into letters and kerning, all divided by the font's
 * size, so that drawing at another size is one multiplication. When the XML cannot be read or the
 * size is not positive, the constructor stops early and loaded() stays false. A glyph's id is its
 * character, which is how picture finds again what shape returned.
 */
#include "platform/display/text/BitmapFont.h"

#include <pugixml.hpp>

#include "platform/display/Matrix.h"
#include "platform/display/render/Surface.h"

namespace platform {

BitmapFont::BitmapFont(const Texture& sheet, std::string_view description) : surface(sheet.surface()) {
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size())) return;
    const pugi::xml_node root = document.document_element();
    const double size = root.child("info").attribute("size").as_double();
    if (!(size > 0)) return;
    const auto measure = [size](pugi::xml_node node, const char* name) {
        return node.attribute(name).as_double() / size;
    };

    surface->keepHalfSizeCopy();
    _ascent = measure(root.child("common"), "base");
    _descent = measure(root.child("common"), "lineHeight") - _ascent;
    for (const pugi::xml_node node : root.child("chars").children("char")) {
        const Rect place{measure(node, "x"), measure(node, "y"), measure(node, "width"), measure(node, "height")};
        // The area is moved from the line's top to the baseline: a yoffset of 10, a base of 40 and
        // a size of 50 give 0.2 - 0.8 = -0.6. For the region, the division by size is undone and
        // the sheet's scale divided out.
        letters[node.attribute("id").as_uint()] = {
            .area = {measure(node, "xoffset"), measure(node, "yoffset") - _ascent, place.width, place.height},
            .uv = sheet.region(Matrix::scaling(size / sheet.scale()).map(place))->uv(),
            .advance = measure(node, "xadvance"),
        };
    }
    for (const pugi::xml_node node : root.child("kernings").children("kerning")) {
        kerning[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] = measure(node, "amount");
    }
}

std::vector<Font::Glyph> BitmapFont::shape(std::u32string_view text) const {
    std::vector<Glyph> glyphs;
    for (size_t index = 0; index < text.size(); ++index) {
        const auto letter = letters.find(text[index]);
        // A character without a picture takes no room, but the indices of later glyphs still count
        // it.
        if (letter == letters.end()) continue;
        // Kerning goes into the first letter's advance, so 0.5 with a pair amount of -0.05 becomes
        // 0.45.
        const auto pair = index + 1 < text.size() ? kerning.find({text[index], text[index + 1]}) : kerning.end();
        glyphs.push_back({text[index], index, letter->second.advance + (pair == kerning.end() ? 0 : pair->second)});
    }
    return glyphs;
}

std::optional<Font::Picture> BitmapFont::picture(uint32_t glyph, double size, Point pen, double) {
    // Throws for a glyph that is not in the font.
    const Letter& letter = letters.at(glyph);
    if (letter.area.empty()) return std::nullopt;
    return Picture{surface, Matrix{size, 0, 0, size, pen.x, pen.y}.map(letter.area), letter.uv};
}

}  // namespace platform
