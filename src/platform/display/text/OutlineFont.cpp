/*
 * Opens the same font bytes in HarfBuzz, which measures and shapes, and in FreeType, which draws.
 * The glyph ids that shape returns are handed to picture, which snaps the pen to the pixel grid,
 * looks the glyph up in the shared atlas and rasterises it only on a miss. Measures leave shape as
 * multiples of the size, while the atlas works in pixels of the target.
 */
#include "platform/display/text/OutlineFont.h"

#include <hb.h>

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/display/Matrix.h"
#include "platform/display/render/FreeType.h"

namespace platform {

namespace {

// Glyphs are kept at this many offsets within a pixel, which spaces them evenly.
constexpr int PHASES = 3;

// Serials are not used again, so atlas entries left by a destroyed font cannot be taken for those
// of a newer one.
int nextSerial() {
    static int count = 0;
    return ++count;
}

}  // namespace

OutlineFont::OutlineFont(std::string bytes, double lineHeight)
    : file(std::move(bytes)), serial(nextSerial()), library(freeType()) {
    FT_Face opened = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(file.data());
    // A non-zero result is an error. The face then stays null, which is what loaded() tests.
    if (FT_New_Memory_Face(library.get(), data, static_cast<FT_Long>(file.size()), 0, &opened)) return;
    face.reset(opened, FT_Done_Face);

    const Ptr<hb_blob_t> blob(hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                              hb_blob_destroy);
    // The blob and the face may be released at the end of the constructor, because the HarfBuzz
    // font keeps its own reference to the face, and the face to the blob.
    const Ptr<hb_face_t> typeface(hb_face_create(blob.get(), 0), hb_face_destroy);
    shaper.reset(hb_font_create(typeface.get()), hb_font_destroy);
    unitsPerEm = hb_face_get_upem(typeface.get());
    measureLines(lineHeight);
}

void OutlineFont::measureLines(double lineHeight) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(shaper.get(), &extents);
    // The descender is negative. With 800, -200 and 1000 units to the em, the letters take 1.0; a
    // line height of 1.2 leaves a gap of 0.2, half above and half below, for an ascent of 0.9 and
    // a descent of 0.3.
    const double letters = (extents.ascender - extents.descender) / unitsPerEm;
    const double gap = lineHeight > 0 ? lineHeight - letters : extents.line_gap / unitsPerEm;
    _ascent = extents.ascender / unitsPerEm + gap / 2;
    _descent = -extents.descender / unitsPerEm + gap / 2;
}

bool OutlineFont::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), character, &glyph);
}

std::vector<Font::Glyph> OutlineFont::shape(std::u32string_view text) const {
    // A caret must be able to stand between any two letters.
    constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    const auto length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    // Set before the guess, which fills in only what is still unset and could otherwise choose
    // right to left from the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // The cluster is the index of a character in `text`, as the buffer was filled from its
        // start. HarfBuzz offsets grow upward, hence the minus.
        glyphs.push_back({infos[index].codepoint,
                          infos[index].cluster,
                          place.x_advance / unitsPerEm,
                          {place.x_offset / unitsPerEm, -place.y_offset / unitsPerEm}});
    }
    return glyphs;
}

std::optional<Font::Picture> OutlineFont::picture(uint32_t glyph, double size, Point pen, double density) {
    const double pixelSize = size * density;
    // Written as a negation so that NaN is refused too.
    if (!(pixelSize >= 1 && pixelSize <= GlyphAtlas::PAGE_SIDE)) return std::nullopt;
    // The pen is rounded to a third of a pixel and split into a whole pixel and a phase: 10.4
    // becomes 31 thirds, which is pixel 10 and phase 1.
    const double thirds = roundHalfUp(pen.x * density * PHASES);
    const Point origin{std::floor(thirds / PHASES), roundHalfUp(pen.y * density)};
    const GlyphAtlas::Key key{serial, glyph, roundToInt(pixelSize * FREETYPE_PIXEL),
                              truncateToInt(thirds - origin.x * PHASES)};

    GlyphAtlas& atlas = GlyphAtlas::shared();
    const GlyphAtlas::Entry* entry = atlas.find(key);
    if (!entry) entry = &atlas.insert(key, rasterize(key));
    if (entry->place.empty()) return std::nullopt;
    const Point corner = origin + entry->offset;
    const Rect pixels{corner.x, corner.y, entry->place.width, entry->place.height};
    // The page is asked for after the insert, which may have replaced it.
    return Picture{atlas.page(), Matrix::scaling(1 / density).map(pixels), atlas.page()->uvOf(entry->place)};
}

GlyphAtlas::Raster OutlineFont::rasterize(const GlyphAtlas::Key& key) {
    // The face remembers its last size, so it is set again only when it changes.
    if (std::exchange(faceSize, key.size) != key.size) FT_Set_Char_Size(face.get(), 0, key.size, 0, 0);
    FT_Vector shift{key.phase * FREETYPE_PIXEL / PHASES, 0};
    FT_Set_Transform(face.get(), nullptr, &shift);
    // A glyph that fails to load gives an empty raster, which the atlas keeps as a blank.
    if (FT_Load_Glyph(face.get(), key.glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    // The rows belong to FreeType's glyph slot and last only until the next load, so they must be
    // copied before then. bitmap_top counts upward from the baseline, hence the minus.
    return {slot.bitmap.buffer, slot.bitmap.pitch, static_cast<int>(slot.bitmap.width),
            static_cast<int>(slot.bitmap.rows), Point(slot.bitmap_left, -slot.bitmap_top)};
}

}  // namespace platform
