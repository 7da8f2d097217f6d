#pragma once

#include <map>

#include "platform/display/Texture.h"
#include "platform/display/text/Font.h"

namespace platform {

// A font of ready-made pictures, one for each character, scaled to the size asked for.
class BitmapFont : public Font {
public:
    // `fonts::addBitmap` tells the description's form.
    BitmapFont(const Texture& sheet, std::string_view description);

    bool loaded() const { return !letters.empty(); }

    bool has(char32_t character) const override { return letters.contains(character); }
    std::vector<Glyph> shape(std::u32string_view text) const override;
    std::optional<Picture> picture(uint32_t glyph, double size, Point pen, double density) override;

private:
    struct Letter {
        Rect area;  // From the pen on the baseline.
        Rect uv;
        double advance = 0;
    };

    Ptr<Surface> surface;
    std::map<char32_t, Letter> letters;
    std::map<std::pair<char32_t, char32_t>, double> kerning;
};

}  // namespace platform
