/*
 * Registers the game's outline and bitmap fonts with the platform under the names that text
 * formats use. Each font is read from the embedded "fonts/" folder, and a failure is logged
 * without stopping the others.
 */
#include "logic/assets/Fonts.h"

#include "logic/managers/app/Logger.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Files.h"
#include "platform/display/Fonts.h"
#include "platform/display/Texture.h"

namespace logic {

namespace {

// The layouts, and their negative leadings, are made for lines of these heights, whichever face stands behind a name.
constexpr double AVENIR_LINE = 1.366;
constexpr double KLINIC_LINE = 1.2;

// The first is also the fallback.
constexpr std::pair<const char*, double> OUTLINE_FONTS[] = {
    {Fonts::AVENIR_ROMAN, AVENIR_LINE}, {Fonts::AVENIR_BLACK, AVENIR_LINE}, {Fonts::AVENIR_MEDIUM, AVENIR_LINE},
    {Fonts::AVENIR_BOOK, AVENIR_LINE},  {Fonts::AVENIR_HEAVY, AVENIR_LINE}, {Fonts::AVENIR_LIGHT, AVENIR_LINE},
    {Fonts::KLINIC, KLINIC_LINE},       {Fonts::KLINIC_BOOK, KLINIC_LINE},  {Fonts::KLINIC_BOLD, KLINIC_LINE},
};

// A missing file gives an empty string, so that it fails in the decoder or the registration and is
// reported there.
std::string fontFile(const std::string& name) {
    return files::readEmbedded("fonts/" + name).value_or("");
}

// Needs two files of the same name: the PNG sheet with the glyphs and the XML that describes them.
// If the sheet cannot be decoded, nothing is registered.
bool addBitmapFont(const std::string& name) {
    auto sheet = Bitmap::decode(fontFile(name + ".png"));
    return sheet && fonts::addBitmap(name, Texture::fromBitmap(std::move(*sheet)), fontFile(name + ".xml"));
}

}  // namespace

void Fonts::init() {
    // Goes in table order, so AVENIR_ROMAN is registered first.
    for (const auto& [name, lineHeight] : OUTLINE_FONTS) {
        if (!fonts::addOutline(name, fontFile(name + std::string(".otf")), lineHeight)) {
            Logger::error("[Assets] Missing font", name);
        }
    }
    for (const char* name : {LUCK_ANIMATION, AVENIR_MEDIUM_BITMAP}) {
        if (!addBitmapFont(name)) Logger::error("[Assets] Missing font", name);
    }
}

}  // namespace logic
