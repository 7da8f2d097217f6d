/*
 * Fetches pictures by address, turns them into textures, registers them in the asset store and
 * answers those who wait. Requests for one address share a single download and its future. A
 * picture that arrives in the background is kept as a bitmap until deliverDeferred runs in the
 * foreground, because textures are created only there.
 */
#include "logic/assets/PictureDownload.h"

#include "logic/assets/CompressedPicture.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "platform/display/Texture.h"

namespace logic {

namespace {

// Finished downloads stay here, so a later request gets the completed result without a new
// transfer.
std::map<std::string, Ptr<PictureDownload>> downloadsByUrl;
// Holds a reference to each download together with its decoded pixels.
std::vector<std::pair<Ptr<PictureDownload>, Bitmap>> texturesToCreateOnForegrounding;

}  // namespace

Future<LoadedTexture> PictureDownload::of(const std::string& url, const std::string& name,
                                          const std::optional<std::string>& cacheKey) {
    // Only the address counts: a second request with another name or cache key gets the first
    // one's result, under the first one's name.
    auto& download = downloadsByUrl[url];
    if (!download) {
        download = make<PictureDownload>(url, name, cacheKey);
        download->start();
    }
    return download->result;
}

void PictureDownload::deliverDeferred() {
    // The state is asked before each picture, so the rest wait if the app leaves the foreground
    // midway. The latest arrival goes first.
    while (BackgroundManager::appIsInForeground() && !texturesToCreateOnForegrounding.empty()) {
        auto [download, picture] = std::move(texturesToCreateOnForegrounding.back());
        // Removed before delivery, since completing the future may run code that reaches this list
        // again.
        texturesToCreateOnForegrounding.pop_back();
        download->deliver(std::move(picture));
    }
}

PictureDownload::PictureDownload(std::string url, std::string name, std::optional<std::string> cacheKey)
    : url(std::move(url)), name(std::move(name)), cacheKey(std::move(cacheKey)) {}

void PictureDownload::start() {
    stream = make<HttpStream>();
    stream->complete.add(this, &PictureDownload::onComplete);
    stream->ioError.add(this, &PictureDownload::fail);
    stream->load({.url = url});
}

void PictureDownload::onComplete() {
    auto picture = compressedPicture::isUnsoundPng(stream->body()) ? std::nullopt : Bitmap::decode(stream->body());
    // The body has been decoded by now, and the download itself may live on in the map.
    stream = nullptr;
    if (!picture) return fail();
    if (!BackgroundManager::appIsInForeground()) {
        texturesToCreateOnForegrounding.emplace_back(shared(this), std::move(*picture));
        return;
    }
    // Passes a copy, as the pixels are needed again for the cache file.
    deliver(*picture);
    if (cacheKey) StorageManager::cacheImage(*picture, *cacheKey + name);
}

// Registers the texture before it completes the future, so whoever is answered can already find it
// by name.
void PictureDownload::deliver(Bitmap picture) {
    const auto texture = Texture::fromBitmap(std::move(picture));
    Assets::addTexture(name, texture);
    result.complete({name, texture});
}

void PictureDownload::fail() {
    downloadsByUrl.erase(url);
    result.fail();
}

}  // namespace logic
