#pragma once

#include <string>
#include <vector>

namespace bake {

// A bitmap font: white glyphs, for the game to tint, of the characters of English and French.
struct BitmapFont {
    const char* name;
    const char* face;
    int size;
    // The width of a grey rim, which the tint turns into a darker shade of the text's colour.
    int outline;

    // From the bytes of the face's file: the glyphs as a PNG, then their table as XML.
    std::vector<std::string> draw(const std::string& faceBytes) const;
};

}  // namespace bake
