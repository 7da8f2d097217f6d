#pragma once

#include <optional>

#include "nativeExtensions/ExtensionWrapper.h"
#include "nativeExtensions/INativeLogger.h"

namespace nativeExtensions {

// Tells that the device has opened another app, or its page in the store.
struct OpenURLEvent {
    static constexpr auto OPEN_URL_SUCCESS = "OpenUrlSuccess";
    static constexpr auto TO_APP_STORE = "STORE";
    static constexpr auto TO_APP = "APP";

    std::string type = OPEN_URL_SUCCESS;
    std::string openType;
};

// The capabilities extension: what the device is, and the other apps that it can hand something to. Off iOS and
// Android every question answers false or "", and nothing is sent.
class DeviceCapabilities : public ExtensionWrapper {
public:
    DeviceCapabilities();
    static DeviceCapabilities& instance() { return singleWrapper<DeviceCapabilities>(); }

    INativeLogger& nativeLogger() { return *_logger; }
    void setLogging(bool value);

    std::string getDeviceModel() const;
    std::string getMachineName() const;
    std::string getOSVersion() const;

    bool hasSmsEnabled() const;
    void sendMsgWithSms(const std::string& message, const std::optional<std::string>& recipient = {});

    bool hasTwitterEnabled() const;
    void sendMsgWithTwitter(const std::string& message);
    void redirectToTwitterAccount(const std::string& twitterAccount);
    bool canPostPictureOnTwitter() const;
    void postPictureOnTwitter(const std::string& message, const Bitmap& bitmap);

    void redirecToRating(const std::string& appId, const std::string& appName);
    void processReferralLink(const std::string& url);
    void redirectToPageId(const std::string& pageId);
    // On iOS only.
    void openExternalApplication(const std::vector<std::string>& schemes,
                                 const std::optional<std::string>& appStoreURL = {});
    bool canOpenURL(const std::string& url) const;
    void openURL(const std::string& url);

    Signal<OpenURLEvent> openUrlSuccess;

private:
    class DefaultLogger;
    class NativeLogger;

    void onStatus(const std::string& code, const std::string& level) override;

    bool doLogging = false;
    std::unique_ptr<INativeLogger> _logger;
};

}  // namespace nativeExtensions
