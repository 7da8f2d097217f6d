/*
 * Turns SVG sources into expanded documents of a checked size, and rasterises them. Loading
 * reports faults in the markup at once, while rendering needs only the stored text and creates its
 * own handle, surface and context on each call. The bitmap's buffer serves as Cairo's canvas and
 * is then converted in place to separate colour and alpha bytes.
 */
#include "bake/Drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "bake/BakeError.h"
#include "bake/Markup.h"
#include "bake/Owned.h"
#include "bake/Sources.h"

namespace bake {

using platform::Bitmap;

namespace {

Drawing expanded(const Sources& sources, const std::string& file, const std::string& name, const std::string& text,
                 const Markup::Values& values) {
    Markup markup(sources, file, name, text);
    markup.expand(values);
    const int width = markup.root().attribute("width").as_int();
    const int height = markup.root().attribute("height").as_int();
    // A missing or unreadable attribute reads as 0, so the lower bound catches it too.
    if (std::min(width, height) <= 0 || std::max(width, height) > Bitmap::MAX_SIDE) {
        throw BakeError(file, name, "the root needs a width and a height, in pixels");
    }
    return {file, name, xmlText(markup.root()), width, height};
}

// Cairo's pixels are premultiplied words in the machine's byte order.
void convertFromCairo(Bitmap& bitmap) {
    for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        uint32_t argb = 0;
        // Copying into a word follows the machine's byte order, so the shifts below find the same
        // channels everywhere.
        std::memcpy(&argb, &bitmap.pixels[at], sizeof argb);
        const uint32_t alpha = argb >> 24;
        // A clear pixel is all zeros in both forms, and its alpha cannot be divided by.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = argb >> (16 - 8 * channel) & 0xFF;
            // Undoes the premultiplication with rounding: 64 under an alpha of 128 gives (16320 +
            // 64) / 128 = 128. The cap keeps a channel larger than its alpha within a byte.
            bitmap.pixels[at + channel] = static_cast<uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
        }
        bitmap.pixels[at + 3] = static_cast<uint8_t>(alpha);
    }
}

}  // namespace

Drawing Drawing::fromText(const Sources& sources, std::string file, std::string name, const std::string& text) {
    // With no values given, placeholders are filled from the root's defaults alone.
    return expanded(sources, file, name, text, {});
}

std::vector<Drawing> Drawing::fromFile(const Sources& sources, const std::string& file) {
    const std::string text = sources.read(file);
    std::vector<Markup::Values> variants = Markup(sources, file, "", text).variants();
    if (variants.empty()) variants.push_back({{"name", std::filesystem::path(file).stem()}});

    std::vector<Drawing> drawings;
    for (Markup::Values& variant : variants) {
        // A missing name reads as empty here, because the lookup inserts it.
        if (variant["name"].empty()) throw BakeError(file, "", "a variant has no name");
        // Each variant parses the text afresh, since expanding changes the document.
        drawings.push_back(expanded(sources, file, variant["name"], text, variant));
    }
    return drawings;
}

std::vector<Drawing> Drawing::fromFolder(const Sources& sources, const std::string& folder) {
    std::vector<Drawing> drawings;
    for (const std::string& source : sources.list(folder, ".svg")) {
        std::ranges::move(fromFile(sources, source), std::back_inserter(drawings));
    }
    return drawings;
}

Bitmap Drawing::render(double scale) const {
    Bitmap bitmap(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)));
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    if (handle) {
        // Cairo draws straight into the bitmap's memory. The context and then the surface are
        // released at the end of this block, before the pixels are converted.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, 4 * bitmap.width));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        // The viewport stays in unscaled units because cairo_scale enlarges what is drawn: a width
        // of 100 at scale 2 fills 200 pixels.
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        cairo_scale(context.get(), scale, scale);
        rsvg_handle_render_document(handle.get(), context.get(), &viewport, &failure);
    }
    // Loading and rendering report through the same pointer, so a null handle also ends here. The
    // owner frees the error as the exception leaves.
    if (const Owned<GError, g_error_free> error{failure}) throw BakeError(file, name, error->message);
    convertFromCairo(bitmap);
    return bitmap;
}

}  // namespace bake
