/*
 * Turns a layout's placed glyphs into textured quads, grouped so that `paint` draws a surface once
 * per stretch of neighbouring glyphs. The layout's `place` must have run first, because the pens
 * are read here.
 */
#include "platform/display/text/TextMesh.h"

#include "platform/display/text/TextLayout.h"

namespace platform {

TextMesh::TextMesh(const TextLayout& layout, double density) : _density(density) {
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        // Skipped before the test below, so a space does not end a stretch.
        if (glyph.character <= ' ') continue;
        const auto picture = glyph.font->picture(glyph.id, glyph.size, glyph.pen + glyph.offset, density);
        if (!picture) continue;
        if (stretches.empty() || stretches.back().surface != picture->surface ||
            stretches.back().baseline != glyph.pen.y) {
            stretches.push_back({picture->surface, glyph.pen.y});
        }
        stretches.back().quads.push_back({picture->area, picture->uv, glyph.color});
    }
}

void TextMesh::paint(Painter& painter) const {
    for (const Stretch& stretch : stretches) painter.drawQuads(stretch.surface, stretch.quads);
}

}  // namespace platform
