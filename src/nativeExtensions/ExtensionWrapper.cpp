/*
 * Looks up the host extension behind a wrapper and links its status signal to the wrapper's
 * onStatus.
 */
#include "nativeExtensions/ExtensionWrapper.h"

#include "platform/core/Bitmap.h"
#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace nativeExtensions {

ExtensionWrapper::ExtensionWrapper(const std::string& id, Reach reach) {
    if (reach == Reach::EveryPlatform || onPhone()) extension = host().extension(id);
}

// Kept out of the constructor, during which a status would reach the empty base onStatus. A
// subclass that overrides init() must call this one to hear statuses.
void ExtensionWrapper::init() {
    if (extension) extension->status.add(this, &ExtensionWrapper::onStatus);
}

bool ExtensionWrapper::onIos() {
    return text::contains(host().device().manufacturer, "iOS");
}

bool ExtensionWrapper::onPhone() {
    return onIos() || text::contains(host().device().manufacturer, "Android");
}

Json ExtensionWrapper::pictureArgument(const Bitmap& bitmap) {
    const auto png = bitmap.encodePng();
    return Json::binary(std::vector<uint8_t>(png.begin(), png.end()));
}

}  // namespace nativeExtensions
