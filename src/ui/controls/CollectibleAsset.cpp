/*
 * Finds a picture by name, in the atlases, among the shipped files or by download, and fits it
 * into the control's box. Each route that succeeds ends in `show`, which adds the image and
 * validates at once, so that `draw` can place it and dispatch `complete`. A picture that cannot be
 * had goes through `failNextFrame` to `fail`, which announces the error and then shows the "dummy"
 * texture in the same way.
 */
#include "ui/controls/CollectibleAsset.h"

#include <algorithm>

#include "logic/AppConstants.h"
#include "logic/assets/Assets.h"
#include "logic/managers/app/Logger.h"
#include "logic/models/Collectible.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"
#include "platform/display/Props.h"

namespace ui {

CollectibleAsset::CollectibleAsset(std::string assetName, bool hd) : assetName(std::move(assetName)), hd(hd) {}

CollectibleAsset::CollectibleAsset(const CollectiblePicture& picture)
    : CollectibleAsset(picture.assetName, picture.hd) {}

void CollectibleAsset::init() {
    hd ? loadHighDefinition() : loadStandard();
}

void CollectibleAsset::loadStandard() {
    if (const auto inAtlas = Assets::getTexture(assetName)) {
        show(inAtlas, 1);
    } else if (const auto shipped = Assets::getTextureFromLocal(Assets::getVariationFile(assetName), true)) {
        show(shipped, Assets::contentScale());
    } else {
        failNextFrame();
    }
}

void CollectibleAsset::loadHighDefinition() {
    // Only the part after the first slash names the download: "a/b" becomes "b", and a name
    // without a slash is used whole.
    const auto slash = assetName.find('/');
    const auto name = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
    const auto url = AppConstants::GOOGLE_CLOUD_STORAGE_ASSETS_ROOT_HD() + text::percentEncode(name) + ".png";
    Assets::loadTextureFromURL(name, url)
        .onSuccess(this, &CollectibleAsset::onDownloaded)
        .onError(this, &CollectibleAsset::failNextFrame);
}

void CollectibleAsset::onDownloaded(const LoadedTexture& loaded) {
    if (!loaded.texture) return failNextFrame();
    show(loaded.texture, Assets::contentScale());
    // `img` is still null here if the control was disposed during the download, since `show` then
    // returns early.
    if (img && !loaded.cached && !noAlpha) Tween::from(img, 0.5, {prop::alpha(0)});
}

// The wait lets the maker of the control subscribe first.
void CollectibleAsset::failNextFrame() {
    loop().nextFrame({this, &CollectibleAsset::fail});
}

void CollectibleAsset::fail() {
    if (disposed()) return;
    error.dispatch();
    Logger::error("[Collectible] Asset load error! (" + assetName + ")");
    show(Assets::getTexture("dummy"), 1);
}

void CollectibleAsset::show(const Ptr<Texture>& picture, double scale) {
    if (disposed()) return;
    img = add<Image>(picture);
    setMeasuredSize(picture->width() * scale, picture->height() * scale);
    invalidate(Invalid::DATA);
    validate();
}

void CollectibleAsset::draw() {
    if (!img) return;
    const Rect picture = img->localBounds();
    // The smaller ratio keeps the whole picture inside the box without distortion. A 200 by 100
    // picture in a 100 by 100 box gets min(0.5, 1) = 0.5, becomes 100 by 50 and sits at (0, 25).
    img->setScale(std::min(width() / picture.width, height() / picture.height));
    img->setPosition((width() - img->width()) / 2, (height() - img->height()) / 2);
    // Set before the dispatch, so that a listener that reads the flag finds it true.
    isComplete = true;
    complete.dispatch();
}

Rect CollectibleAsset::imageRect() const {
    return img ? img->bounds() : Rect{0, 0, width(), height()};
}

Ptr<Texture> CollectibleAsset::texture() const {
    return img ? img->texture() : nullptr;
}

}  // namespace ui
