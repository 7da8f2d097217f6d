/*
 * Loads the interface's sources and declares what is made from them. Drawings are expanded during
 * declaration but rendered and encoded in jobs, whereas particle files are finished at once and
 * handed over as bytes. One table decides both where a folder's pictures go and how they are
 * encoded.
 */
#include "bake/Interface.h"

#include <stb_image_write.h>

#include "bake/Atlas.h"
#include "bake/Bakery.h"
#include "bake/Markup.h"
#include "bake/Sources.h"

namespace bake {

using platform::Bitmap;

namespace {

// Above 90 the encoder keeps colour at full resolution, which flat shapes need.
constexpr int JPEG_QUALITY = 96;

std::string encodeJpeg(const Bitmap& bitmap) {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        // The encoder hands over its output in pieces, so each call adds to the string passed as
        // `target`.
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), JPEG_QUALITY);
    return bytes;
}

// The drawing's name is appended directly to `target`, which must therefore end in a slash.
struct PictureFolder {
    const char* source;
    const char* target;
    std::string_view extension;
};

constexpr PictureFolder PICTURE_FOLDERS[] = {
    {"art/backgrounds", "assets/", ".jpg"},
    {"art/launch", "assets/launch/", ".jpg"},
    {"art/images", "images/", ".png"},
    {"art/share", "zindykiv/images/", ".png"},
};

void addPictures(const Sources& sources, Bakery& bakery, const PictureFolder& folder) {
    for (const Drawing& drawing : Drawing::fromFolder(sources, folder.source)) {
        // The SVG text already contains its parts and icons, so a change in one of them makes the
        // picture stale. Subfolders are not kept in the target, so equal names in two of them make
        // the bakery throw.
        bakery.add((folder.target + drawing.name).append(folder.extension), drawing.svg, [drawing, folder] {
            return folder.extension == ".jpg" ? encodeJpeg(drawing.render()) : drawing.render().encodePng();
        });
    }
}

void addParticles(const Sources& sources, Bakery& bakery) {
    for (const std::string& file : sources.list("data/particles", ".xml")) {
        // Parsing rejects malformed XML, and printing evens out the layout. Nothing is expanded.
        const Markup emitter(sources, file, "", sources.read(file));
        bakery.addBytes(file, xmlText(emitter.root(), pugi::format_indent));
    }
}

}  // namespace

void addInterface(const Sources& sources, Bakery& bakery) {
    addAtlas(bakery, "ui", Drawing::fromFolder(sources, "art/ui"));
    addAtlas(bakery, "welcome", Drawing::fromFolder(sources, "art/welcome"));
    for (const PictureFolder& folder : PICTURE_FOLDERS) addPictures(sources, bakery, folder);
    addParticles(sources, bakery);
}

}  // namespace bake
