/*
 * Packs a set of drawings into one picture and writes an XML table of where each one landed. Names
 * are checked and ingredients gathered when the atlas is declared, while rendering, packing and
 * encoding wait in a job that the bakery runs only if it is stale. Drawings, rendered pictures and
 * the sheet's places share one index, so their order must not change on the way.
 */
#include "bake/Atlas.h"

#include <fmt/format.h>

#include <map>

#include "bake/BakeError.h"
#include "bake/Bakery.h"
#include "bake/Markup.h"
#include "bake/Sheet.h"

namespace bake {

namespace {

void requireDistinctNames(const std::vector<Drawing>& drawings) {
    std::map<std::string, std::string> files;
    for (const Drawing& drawing : drawings) {
        const auto [first, added] = files.emplace(drawing.name, drawing.file);
        // The map keeps the file that took the name first, so the error can point to both sources.
        if (!added) throw BakeError(drawing.file, drawing.name, "the name is taken by " + first->second);
    }
}

std::string describe(const std::string& name, const std::vector<Drawing>& drawings, const Sheet& sheet) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (name + ".png").c_str();
    for (size_t i = 0; i < drawings.size(); ++i) {
        pugi::xml_node region = atlas.append_child("SubTexture");
        region.append_attribute("name") = drawings[i].name.c_str();
        region.append_attribute("x") = sheet.places[i].x;
        region.append_attribute("y") = sheet.places[i].y;
        region.append_attribute("width") = drawings[i].width;
        region.append_attribute("height") = drawings[i].height;
    }
    return xmlText(atlas, pugi::format_indent);
}

}  // namespace

void addAtlas(Bakery& bakery, const std::string& name, std::vector<Drawing> drawings) {
    requireDistinctNames(drawings);
    std::string ingredients;
    // A renamed drawing changes only the table, yet the job must run again, so names count as
    // ingredients too.
    for (const Drawing& drawing : drawings) ingredients += drawing.name + drawing.svg;

    const std::string path = "atlases/" + name;
    bakery.addTogether({path + ".png", path + ".xml"}, ingredients, [path, name, drawings = std::move(drawings)] {
        std::vector<platform::Bitmap> pictures;
        for (const Drawing& drawing : drawings) pictures.push_back(drawing.render());
        const auto sheet = Sheet::pack(pictures);
        if (!sheet) throw BakeError(path, "", fmt::format("the pictures do not fit {0} x {0} pixels", Sheet::MAX_SIDE));
        // The bakery matches contents to files by position: picture first, table second.
        return std::vector{sheet->bitmap.encodePng(), describe(name, drawings, *sheet)};
    });
}

}  // namespace bake
