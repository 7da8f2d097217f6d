#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

class Font;
class Texture;

// The fonts that text formats name. A name that is unknown, and a character that a font lacks, fall back on the
// outline fonts in the order in which they were added.
namespace fonts {

// `file` is the content of a TrueType or OpenType file; false when it is neither. `lineHeight`, as a multiple of
// the size, replaces the font's own; the difference is shared between the space above and below the letters.
bool addOutline(const std::string& name, std::string file, double lineHeight = 0);

// The glyphs are white, so that a text can have any colour. False for a malformed description, which reads:
//     <font><info size=/><common lineHeight= base=/>
//       <chars><char id= x= y= width= height= xoffset= yoffset= xadvance=/>...</chars>
//       <kernings><kerning first= second= amount=/>...</kernings></font>
bool addBitmap(const std::string& name, const Ptr<Texture>& sheet, std::string_view description);

bool has(const std::string& name);
// Null only when the name is unknown and there is no outline font.
Ptr<Font> find(const std::string& name);
// `preferred`, unless it lacks the character and another font has it.
Ptr<Font> covering(char32_t character, const Ptr<Font>& preferred);

}  // namespace fonts
}  // namespace platform
