/*
 * Forwards the port's requests to the extension's shared instance and returns its answers
 * unchanged. The class holds no state: its methods all go through device(), so one object serves
 * as well as another. Nothing here checks that a feature is available before using it. That is
 * left to the caller, who has queries such as hasSmsEnabled and canOpenURL for it.
 */
#pragma once

#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "logic/Prelude.h"
#include "nativeExtensions/DeviceCapabilities.h"

namespace logic {

// The SDK's capabilities port, over the capabilities extension. That has no Instagram and cannot save on disk, so
// those operations stay as the port has them.
class MobileDeviceCapabilities : public IDeviceCapabilities {
public:
    std::string getDeviceModel() override { return device().getDeviceModel(); }
    std::string getMachineName() { return device().getMachineName(); }
    std::string getOSVersion() override { return device().getOSVersion(); }

    bool hasSmsEnabled() override { return device().hasSmsEnabled(); }
    // Without a recipient, the extension receives the default OptionalText, and nothing is filled
    // in here.
    void sendMsgWithSms(Text message, OptionalText recipient = {}) override {
        device().sendMsgWithSms(message, recipient);
    }

    bool hasTwitterEnabled() override { return device().hasTwitterEnabled(); }
    void sendMsgWithTwitter(Text message) override { device().sendMsgWithTwitter(message); }
    void redirectToTwitterAccount(Text twitterAccount) override { device().redirectToTwitterAccount(twitterAccount); }
    bool canPostPictureOnTwitter() override { return device().canPostPictureOnTwitter(); }
    void postPictureOnTwitter(Text message, const Bitmap& bitmap) override {
        device().postPictureOnTwitter(message, bitmap);
    }

    void redirecToRating(Text appId, Text appName) override { device().redirecToRating(appId, appName); }
    void processReferralLink(Text url) override { device().processReferralLink(url); }
    void redirectToPageId(Text pageId) override { device().redirectToPageId(pageId); }
    // The list of schemes and the store URL go on as given; no scheme is tried or picked here.
    void openExternalApplication(const std::vector<std::string>& schemes, OptionalText appStoreURL = {}) override {
        device().openExternalApplication(schemes, appStoreURL);
    }
    bool canOpenURL(Text url) override { return device().canOpenURL(url); }
    void openURL(Text url) override { device().openURL(url); }

private:
    // Fetched anew at each call, so no object of this class keeps a reference to the instance.
    static nativeExtensions::DeviceCapabilities& device() { return nativeExtensions::DeviceCapabilities::instance(); }
};

}  // namespace logic
