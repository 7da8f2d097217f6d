#pragma once

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// The extension that has the system load an address now and then while the app is in the background.
class BackgroundFetch : public ExtensionWrapper {
public:
    BackgroundFetch() : ExtensionWrapper(extensionId::BACKGROUND_FETCH) {}
    static BackgroundFetch& instance() { return singleWrapper<BackgroundFetch>(); }

    void setMinimumBackgroundFetchInterval(int interval) { call("setMinimumBackgroundFetchInterval", interval); }
    void fetch(const std::string& name, const std::string& url, const std::string& facebookAppId) {
        call("fetch", name, url, facebookAppId);
    }
    void cancelAll() { call("cancelAll"); }
};

}  // namespace nativeExtensions
