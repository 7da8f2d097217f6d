#pragma once

#include "logic/assets/Assets.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Http.h"

namespace logic {

// One picture on its way from a server into the asset store.
class PictureDownload : public Object {
public:
    // The download of that address, started now unless it is under way or done. A failed one is forgotten, so the
    // next call tries again.
    static Future<LoadedTexture> of(const std::string& url, const std::string& name,
                                    const std::optional<std::string>& cacheKey);
    // Delivers the pictures that arrived while the app was in the background.
    static void deliverDeferred();

    PictureDownload(std::string url, std::string name, std::optional<std::string> cacheKey);

private:
    void start();
    void onComplete();
    void deliver(Bitmap picture);
    void fail();

    std::string url;
    std::string name;
    std::optional<std::string> cacheKey;
    Ptr<HttpStream> stream;
    TriggerFuture<LoadedTexture> result;
};

}  // namespace logic
