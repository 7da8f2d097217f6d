/*
 * Prepares an atlas sheet for the screen's content scale, shrinking its pixels where that helps,
 * before the base class cuts it into regions.
 */
#include "logic/assets/TextureAtlasScaled.h"

#include "platform/display/Texture.h"

namespace logic {

namespace {

Ptr<Texture> scaledSheet(Bitmap picture, double contentScale) {
    const double largestThatFits =
        double{TextureAtlasScaled::BITMAP_MAX_SIZE} / std::max(picture.width, picture.height);
    const double resampling = contentScale > 1 ? 1 : std::min(contentScale, largestThatFits);
    if (resampling != 1) picture = picture.scaled(resampling);
    // Makes up for the resampling: at content scale 2 the sheet keeps its pixels, and 1 / 2 makes
    // them measure double.
    return Texture::fromBitmap(std::move(picture), resampling / contentScale);
}

}  // namespace

TextureAtlasScaled::TextureAtlasScaled(Bitmap picture, std::string_view description, double contentScale)
    : TextureAtlas(scaledSheet(std::move(picture), contentScale), description, contentScale) {}

}  // namespace logic
