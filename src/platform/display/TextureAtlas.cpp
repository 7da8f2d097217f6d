/*
 * Cuts a sheet into named regions once, at construction, and afterwards only looks them up. The
 * regions hold the sheet's surface themselves, so they may outlive the atlas.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

namespace platform {

TextureAtlas::TextureAtlas(const Ptr<Texture>& sheet, std::string_view description, double regionScale) {
    pugi::xml_document document;
    if (!sheet || !document.load_buffer(description.data(), description.size())) return;
    for (const pugi::xml_node node : document.document_element().children("SubTexture")) {
        // A missing attribute reads as 0, so an element without frame attributes gets an empty
        // frame, which counts as none.
        const auto read = [&](const char* name) { return node.attribute(name).as_double() * regionScale; };
        const Rect part{read("x"), read("y"), read("width"), read("height")};
        const Rect frame{read("frameX"), read("frameY"), read("frameWidth"), read("frameHeight")};
        // A later element of the same name replaces the earlier one.
        regions[node.attribute("name").value()] =
            sheet->region(part, frame.empty() ? std::nullopt : std::optional(frame));
    }
}

Ptr<Texture> TextureAtlas::texture(const std::string& name) const {
    const auto found = regions.find(name);
    return found == regions.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> all;
    // The map hands the names out in sorted order.
    for (const auto& [name, region] : regions) all.push_back(name);
    return all;
}

}  // namespace platform
