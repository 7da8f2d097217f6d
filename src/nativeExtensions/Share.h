#pragma once

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// What goes with a shared picture.
struct ShareObject {
    std::string defaultText;
};

// The device's share sheet.
class Share : public ExtensionWrapper {
public:
    Share() : ExtensionWrapper(extensionId::SHARE) {}
    static Share& instance() { return singleWrapper<Share>(); }

    bool isSupported() const { return truthy(call("isSupported")); }
    void showShare(const ShareObject& shared, const Bitmap& picture) {
        call("showShare", shared.defaultText, pictureArgument(picture));
    }
};

}  // namespace nativeExtensions
