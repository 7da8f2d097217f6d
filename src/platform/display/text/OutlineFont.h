#pragma once

#include <string>

#include "platform/display/text/Font.h"
#include "platform/display/text/GlyphAtlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace platform {

// A TrueType or OpenType font, shaped by HarfBuzz and rasterised by FreeType.
class OutlineFont : public Font {
public:
    // A line height of 0 stands for the font's own.
    OutlineFont(std::string file, double lineHeight);

    // False when the file is no font; nothing else may then be called.
    bool loaded() const { return face != nullptr; }

    bool has(char32_t character) const override;
    std::vector<Glyph> shape(std::u32string_view text) const override;
    std::optional<Picture> picture(uint32_t glyph, double size, Point pen, double density) override;

private:
    void measureLines(double lineHeight);
    GlyphAtlas::Raster rasterize(const GlyphAtlas::Key& key);

    // Both libraries read these bytes in place.
    const std::string file;
    const int serial;
    Ptr<FT_LibraryRec_> library;
    Ptr<FT_FaceRec_> face;
    Ptr<hb_font_t> shaper;
    double unitsPerEm = 1;
    int faceSize = 0;
};

}  // namespace platform
