/*
 * Declares font files made from faces that are looked up by file name among the installed fonts.
 * Outline fonts are plain copies under other names, while bitmap fonts are drawn later, in jobs.
 * Faces are read during declaration, so a missing one throws here and not on a worker thread.
 */
#include "bake/Fonts.h"

#include "bake/BakeError.h"
#include "bake/Bakery.h"
#include "bake/BitmapFont.h"
#include "bake/Sources.h"

namespace bake {

namespace {

constexpr std::pair<const char*, const char*> OUTLINE_FONTS[] = {
    {"AvenirLight", "Lato-Regular.ttf"},  {"AvenirBook", "Lato-Regular.ttf"},     {"AvenirRoman", "Lato-Regular.ttf"},
    {"AvenirMedium", "Lato-Medium.ttf"},  {"AvenirHeavy", "Lato-Bold.ttf"},       {"AvenirBlack", "Lato-Black.ttf"},
    {"Klinic", "RobotoSlab-Regular.otf"}, {"KlinicBook", "RobotoSlab-Light.otf"}, {"KlinicBold", "RobotoSlab-Bold.otf"},
};

// Drawn larger than the game shows them, so that they stay sharp on dense screens.
constexpr BitmapFont BITMAP_FONTS[] = {
    {.name = "AvenirMediumBitmap", .face = "Lato-Semibold.ttf", .size = 64, .outline = 0},
    {.name = "LuckAnimation", .face = "Lato-Black.ttf", .size = 72, .outline = 3},
};

std::string readFace(const Sources& sources, const std::filesystem::path& folder, const std::string& face) {
    // The first match wins, so a face should exist only once below the folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::absolute(folder))) {
        if (entry.path().filename() == face) return sources.read(entry.path());
    }
    throw BakeError(folder, face, "the font is not installed");
}

}  // namespace

void addFonts(const Sources& sources, Bakery& bakery, const std::filesystem::path& installedFonts) {
    for (const auto& [name, face] : OUTLINE_FONTS) {
        // The bytes are not converted: the copy ends in .otf even when the face is a .ttf file.
        bakery.addBytes(std::string("fonts/") + name + ".otf", readFace(sources, installedFonts, face));
    }
    for (const BitmapFont& font : BITMAP_FONTS) {
        const std::string path = std::string("fonts/") + font.name;
        const std::string face = readFace(sources, installedFonts, font.face);
        // Size and outline are constants of the tool's code, so the tool version covers them and
        // the ingredients need only the face. The job keeps its own copy of the bytes.
        bakery.addTogether({path + ".png", path + ".xml"}, face, [font, face] { return font.draw(face); });
    }
}

}  // namespace bake
