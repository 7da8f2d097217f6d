#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kivsdk/Prelude.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Callback.h"

namespace kivsdk {

// The port to what the device can do and to its other apps. The SDK needs the pure operations; a device offers
// none of the others unless its adapter says so.
class IDeviceCapabilities : public Object {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    virtual bool hasSmsEnabled() { return false; }
    virtual void sendMsgWithSms(Text /*message*/, OptionalText /*recipient*/ = {}) {}
    virtual bool hasTwitterEnabled() { return false; }
    virtual void sendMsgWithTwitter(Text /*message*/) {}
    virtual void redirectToTwitterAccount(Text /*twitterAccount*/) {}
    virtual bool canPostPictureOnTwitter() { return false; }
    virtual void postPictureOnTwitter(Text /*message*/, const Bitmap&) {}
    virtual bool hasInstagramEnabled() { return false; }
    virtual void postPictureOnInstagram(Text /*message*/, const Bitmap&, int /*x*/, int /*y*/, int /*width*/,
                                        int /*height*/) {}
    virtual bool canSaveOnDisk() { return false; }
    virtual void saveOnDisk(const Bitmap&, Callback<> /*onComplete*/) {}
    virtual void redirecToRating(Text /*appId*/, Text /*appName*/) {}
    virtual std::string getDeviceModel() { return {}; }
    virtual void processReferralLink(Text /*url*/) {}
    virtual void redirectToPageId(Text /*pageId*/) {}
    virtual void openExternalApplication(const std::vector<std::string>& /*schemes*/,
                                         OptionalText /*appStoreURL*/ = {}) {}
    // Whether an installed app can open the address.
    virtual bool canOpenURL(Text url) = 0;
    virtual void openURL(Text /*url*/) {}
    virtual std::string getOSVersion() = 0;
};

}  // namespace kivsdk
