/*
 * Packs glyph rasters onto a page in shelves, filled from left to right and stacked downward. A
 * caller tries find first and hands a raster to insert on a miss; insert has makeRoom choose the
 * place and then copies the rows.
 */
#include "platform/display/text/GlyphAtlas.h"

#include <cstring>

namespace platform {

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::insert(const Key& key, const Raster& raster) {
    const int width = raster.width + 2;
    const int height = raster.height + 2;
    // Blanks and glyphs too large for a page are remembered with an empty place, so find answers
    // for them next time.
    if (raster.width == 0 || raster.height == 0 || std::max(width, height) > PAGE_SIDE) return entries[key];

    makeRoom(width, height);
    uint8_t* corner = _page->editRows(shelfTop + 1, raster.height) + shelfUsed + 1;
    for (int row = 0; row < raster.height; ++row) {
        std::memcpy(corner + row * PAGE_SIDE, raster.rows + row * raster.pitch, raster.width);
    }
    const Rect place(shelfUsed, shelfTop, width, height);
    shelfUsed += width;
    shelfHeight = std::max(shelfHeight, height);
    // The place starts at the clear border, one pixel before the raster in both directions.
    return entries[key] = {place, raster.offset - Point{1, 1}};
}

void GlyphAtlas::makeRoom(int width, int height) {
    // The shelf is settled first, because a new one moves the top that the page test uses.
    if (shelfUsed + width > PAGE_SIDE) {
        shelfTop += shelfHeight;
        shelfHeight = shelfUsed = 0;
    }
    if (!_page || shelfTop + height > PAGE_SIDE) {
        *this = {};
        _page = std::make_shared<Surface>(Surface::Format::Coverage, PAGE_SIDE, PAGE_SIDE);
    }
}

}  // namespace platform
