#pragma once

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// A handle on the install-attribution service. It does something only on iOS and Android.
class Attribution : public ExtensionWrapper {
public:
    Attribution() : ExtensionWrapper(extensionId::ATTRIBUTION, Reach::PhonesOnly) {}

    void setDeveloperKey(const std::string& key, const std::string& appStoreId) {
        call("setDeveloperKey", key, appStoreId);
    }
    void setAppUserId(const std::string& userId) { call("setAppUserId", userId); }
    // Reports a launch.
    void sendTracking() { call("sendTracking"); }
};

}  // namespace nativeExtensions
