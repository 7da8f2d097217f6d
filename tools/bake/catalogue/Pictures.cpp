/*
 * Draws each member of each family once and hands the drawing to the bakery as a high-definition
 * PNG, then also as part of an atlas or as a compressed file. The bakery gets the SVG text beside
 * a function that does the rendering. One set of names spans all tables, because every family
 * writes to the same folders.
 */
#include "bake/catalogue/Pictures.h"

#include <set>

#include "bake/Atlas.h"
#include "bake/Bakery.h"
#include "bake/catalogue/Family.h"
#include "bake/catalogue/Portrait.h"
#include "bake/catalogue/Subject.h"
#include "bake/catalogue/Wardrobe.h"
#include "logic/assets/CompressedPicture.h"

namespace bake {
namespace {

constexpr double HD_SCALE = 2;

}  // namespace

void addPictures(const Sources& sources, const Tables& tables, Bakery& bakery) {
    const Wardrobe wardrobe(sources);
    std::set<std::string> names;
    std::vector<Drawing> regulars;
    for (const Family* family : tables.families()) {
        const Subject subject(sources, wardrobe, *family);
        for (size_t member = 0; member < Family::SIZE; ++member) {
            const std::string name = family->pictureOf(member);
            if (!names.insert(name).second) family->fail("the picture name \"" + name + "\" is used twice");
            const Drawing drawing = Drawing::fromText(sources, family->file, family->folder + "/" + name,
                                                      drawPortrait(wardrobe, *family, subject, member));
            bakery.add("images/collectibles_HD/" + name + ".png", drawing.svg,
                       [drawing] { return drawing.render(HD_SCALE).encodePng(); });
            // Phoenixes have no regular among them, so all seven go to the atlases; other families
            // send only member 0.
            if (member == 0 || family->isPhoenix()) {
                regulars.push_back(drawing);
            } else {
                bakery.add("assets/variations/" + drawing.name + ".ba", drawing.svg,
                           [drawing] { return logic::compressedPicture::encode(drawing.render()); });
            }
        }
    }
    // Taken after the last push_back, which could invalidate iterators. With 7 drawings the halves
    // hold 3 and 4.
    const auto middle = regulars.begin() + std::ssize(regulars) / 2;
    addAtlas(bakery, "regulars_0", {regulars.begin(), middle});
    addAtlas(bakery, "regulars_1", {middle, regulars.end()});
}

}  // namespace bake
