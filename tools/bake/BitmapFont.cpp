/*
 * Draws a font face into one sheet of glyphs, with an optional grey rim, and an XML table that
 * says where each glyph lies and how to place it. Each character is rasterised by FreeType twice,
 * plain and widened, and paint merges the two into a picture; the pictures are then packed and
 * described together. Glyph records, pictures and the sheet's places share one index, so
 * characters that the face lacks are skipped before anything is stored.
 */
#include "bake/BitmapFont.h"

#include <fmt/format.h>
#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_STROKER_H

#include "bake/BakeError.h"
#include "bake/Owned.h"
#include "bake/Sheet.h"

namespace bake {

using platform::Bitmap;

namespace {

constexpr int SHEET_WIDTH = 1024;
constexpr int RIM_GREY = 150;
// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;

// Printable ASCII, then Latin-1 from the no-break space to ÿ, after the few characters that lie
// outside both ranges.
std::u32string characters() {
    std::u32string all = U"ŒœŸ‘’“”–—…€\u202F";
    for (char32_t ascii = U' '; ascii <= U'~'; ++ascii) all += ascii;
    for (char32_t latin = U'\u00A0'; latin <= U'ÿ'; ++latin) all += latin;
    return all;
}

int pixels(FT_Pos length) {
    // Rounds to the nearest pixel for lengths of zero or more: 95 gives 127 / 64 = 1, and 96 gives
    // 128 / 64 = 2.
    return static_cast<int>((length + SUBPIXELS / 2) / SUBPIXELS);
}

// How much of each pixel a glyph covers, placed from the pen's position with y growing downward.
class Coverage {
public:
    // Of the face's loaded glyph, widened by the stroker if there is one.
    Coverage(FT_Face face, FT_Stroker stroker) {
        FT_Glyph glyph = nullptr;
        // This copies the glyph out of the face's slot, so two coverages can start from the same
        // loaded outline, one of them stroked.
        FT_Get_Glyph(face->glyph, &glyph);
        // `false` picks the outer border, which gives the whole widened shape and not a ring.
        // `true` frees the glyph that is replaced, here and in the next call, so only the final
        // one needs an owner.
        if (stroker) FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        _glyph.reset(glyph);
    }

    int left() const { return raster().left; }
    // FreeType counts upward from the baseline, so a glyph that rises 40 pixels has a top of -40.
    int top() const { return -raster().top; }
    int width() const { return static_cast<int>(raster().bitmap.width); }
    int height() const { return static_cast<int>(raster().bitmap.rows); }

    uint32_t at(int x, int y) const {
        x -= left();
        y -= top();
        // Points outside the raster count as uncovered, so paint can ask both coverages about the
        // same point although their sizes differ.
        if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
        return raster().bitmap.buffer[y * raster().bitmap.pitch + x];
    }

private:
    // The cast holds because the constructor ends by turning the glyph into a bitmap glyph.
    const FT_BitmapGlyphRec& raster() const { return *reinterpret_cast<FT_BitmapGlyph>(_glyph.get()); }

    Owned<FT_GlyphRec, FT_Done_Glyph> _glyph;
};

struct Glyph {
    char32_t character;
    int xOffset;
    int yOffset;
    int advance;
};

// A clear pixel on every side lets the edges fade when the glyph is scaled.
Bitmap paint(const Coverage& whole, const Coverage& body, bool rimmed) {
    Bitmap picture(whole.width() + 2, whole.height() + 2);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            // The 1 accounts for the clear border: column 0 lies one pixel left of the coverage.
            const int x = whole.left() + column - 1;
            const int y = whole.top() + row - 1;
            // Runs from the rim's grey to white as the body covers more: 0 gives 150, 128 gives
            // 150 + 105 * 128 / 255 = 202, and 255 gives 255.
            const uint32_t grey = rimmed ? RIM_GREY + (255 - RIM_GREY) * body.at(x, y) / 255 : 255;
            // The larger coverage becomes the top byte, and the multiplication repeats the grey in
            // the three bytes below it.
            picture.setPixel(column, row, std::max(whole.at(x, y), body.at(x, y)) << 24 | grey * 0x010101);
        }
    }
    return picture;
}

std::string describe(const BitmapFont& font, const FT_Size_Metrics& metrics, const std::vector<Glyph>& glyphs,
                     const std::vector<Bitmap>& pictures, const Sheet& sheet) {
    std::string xml = fmt::format(R"(<font>
  <info face="{0}" size="{1}" smooth="1"/>
  <common lineHeight="{2}" base="{3}" scaleW="{4}" scaleH="{5}" pages="1"/>
  <pages><page id="0" file="{0}.png"/></pages>
  <chars count="{6}">
)",
                                  font.name, font.size, pixels(metrics.height), pixels(metrics.ascender),
                                  sheet.bitmap.width, sheet.bitmap.height, glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        xml += fmt::format(
            R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}"/>{})",
            static_cast<int>(glyphs[i].character), sheet.places[i].x, sheet.places[i].y, pictures[i].width,
            pictures[i].height, glyphs[i].xOffset, glyphs[i].yOffset, glyphs[i].advance, '\n');
    }
    return xml + "  </chars>\n</font>\n";
}

}  // namespace

std::vector<std::string> BitmapFont::draw(const std::string& faceBytes) const {
    const auto check = [this](FT_Error error) {
        if (error) throw BakeError(face, name, fmt::format("FreeType error {}", error));
    };
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Declared before the stroker's owner, so it is released after it. Closing the library also
    // frees its faces, which is why `typeface` has no owner.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> libraryAndItsFaces(library);

    FT_Face typeface = nullptr;
    // FreeType reads from these bytes without copying them, so they must outlive the face.
    check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(faceBytes.data()),
                             static_cast<FT_Long>(faceBytes.size()), 0, &typeface));
    check(FT_Set_Pixel_Sizes(typeface, 0, size));

    FT_Stroker stroker = nullptr;
    check(FT_Stroker_New(library, &stroker));
    const Owned<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
    // The radius applies to each side: an outline of 3 widens the glyph by 3 pixels all round.
    FT_Stroker_Set(stroker, outline * SUBPIXELS, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    const FT_Size_Metrics& metrics = typeface->size->metrics;
    std::vector<Glyph> glyphs;
    std::vector<Bitmap> pictures;
    for (const char32_t character : characters()) {
        if (FT_Get_Char_Index(typeface, character) == 0) continue;
        // An embedded bitmap would have no outline to stroke, so only outlines are loaded.
        check(FT_Load_Char(typeface, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        const Coverage body(typeface, nullptr);
        const Coverage whole(typeface, outline > 0 ? stroker : nullptr);
        pictures.push_back(paint(whole, body, outline > 0));
        // Offsets step back over the clear border, and the vertical one counts from the top of the
        // line: with an ascender of 60, a glyph that rises 45 gets 60 - 45 - 1 = 14. The advance
        // grows by the outline to leave room for the rim.
        glyphs.push_back({character, whole.left() - 1, pixels(metrics.ascender) + whole.top() - 1,
                          pixels(typeface->glyph->advance.x) + outline});
    }

    const auto sheet = Sheet::pack(pictures, SHEET_WIDTH);
    if (!sheet) throw BakeError(face, name, "the glyphs do not fit one sheet");
    return {sheet->bitmap.encodePng(), describe(*this, metrics, glyphs, pictures, *sheet)};
}

}  // namespace bake
