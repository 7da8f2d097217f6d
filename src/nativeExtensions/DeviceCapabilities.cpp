/*
 * Turns typed methods into named calls on the capabilities extension and converts the JSON answers
 * back to text or bool. The constructor settles once where log lines go: to the extension when
 * there is one, else to the host's debug output. Answers are not kept, so each question goes to
 * the extension again. Statuses come back through onStatus, which prints the extension's log lines
 * or dispatches openUrlSuccess.
 */
#include "nativeExtensions/DeviceCapabilities.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace nativeExtensions {

// Writes to the debug output, where there is no extension to take the line.
class DeviceCapabilities::DefaultLogger : public INativeLogger {
    void write(Level level, const std::string& tag, const std::vector<std::string>& values) override {
        static constexpr std::array NAMES{"Verbose", "Debug", "Info", "Warn", "Error"};
        // Levels start at Verbose = 2, so the subtraction gives the index: Warn is 5 and picks
        // NAMES[3]. NAMES must keep the order of the enum. With the tag "net" and the values "a"
        // and "b" the line reads "[NativeLogger][Warn][net]: a - b".
        auto line = fmt::format("[NativeLogger][{}][{}]", NAMES[int(level) - int(Level::Verbose)], tag);
        if (!values.empty()) line += ": " + text::join(values, " - ");
        host().log(line);
    }
};

// Hands lines to the extension, with the level as its bare number and the values joined into one
// text.
class DeviceCapabilities::NativeLogger : public INativeLogger {
public:
    explicit NativeLogger(const DeviceCapabilities& capabilities) : capabilities(capabilities) {}

private:
    void write(Level level, const std::string& tag, const std::vector<std::string>& values) override {
        capabilities.call("traceLog", int(level), tag, text::join(values, " - "));
    }

    // The object referred to owns this logger through _logger, so it outlives the logger's use of
    // it.
    const DeviceCapabilities& capabilities;
};

DeviceCapabilities::DeviceCapabilities() : ExtensionWrapper(extensionId::CAPABILITIES, Reach::PhonesOnly) {
    if (available()) {
        _logger = std::make_unique<NativeLogger>(*this);
    } else {
        _logger = std::make_unique<DefaultLogger>();
    }
}

void DeviceCapabilities::onStatus(const std::string& code, const std::string& level) {
    if (code == "LOGGING" && doLogging) host().log("[DeviceCapabilities] " + level);
    if (code == "OPEN_URL") openUrlSuccess.dispatch({.openType = level});
}

void DeviceCapabilities::setLogging(bool value) {
    // Set before the call, so that a log line reported while it runs already meets the new
    // setting.
    doLogging = value;
    call("setLogging", value);
}

std::string DeviceCapabilities::getDeviceModel() const {
    return toText(call("getDeviceModel"));
}

std::string DeviceCapabilities::getMachineName() const {
    return toText(call("getMachineName"));
}

std::string DeviceCapabilities::getOSVersion() const {
    return toText(call("getOSVersion"));
}

bool DeviceCapabilities::hasSmsEnabled() const {
    return truthy(call("hasSMS"));
}

void DeviceCapabilities::sendMsgWithSms(const std::string& message, const std::optional<std::string>& recipient) {
    call("sendWithSms", message, orNull(recipient));
}

bool DeviceCapabilities::hasTwitterEnabled() const {
    return truthy(call("hasTwitter"));
}

void DeviceCapabilities::sendMsgWithTwitter(const std::string& message) {
    call("sendWithTwitter", message);
}

void DeviceCapabilities::redirectToTwitterAccount(const std::string& twitterAccount) {
    call("redirectToTwitterAccount", twitterAccount);
}

bool DeviceCapabilities::canPostPictureOnTwitter() const {
    return truthy(call("canPostPictureOnTwitter"));
}

void DeviceCapabilities::postPictureOnTwitter(const std::string& message, const Bitmap& bitmap) {
    // The picture is encoded before call() looks for the extension, so that work is done even
    // where nothing is sent.
    call("postPictureOnTwitter", message, pictureArgument(bitmap));
}

void DeviceCapabilities::redirecToRating(const std::string& appId, const std::string& appName) {
    call("redirectToRating", appId, appName);
}

void DeviceCapabilities::processReferralLink(const std::string& url) {
    call("processReferralLink", url);
}

void DeviceCapabilities::redirectToPageId(const std::string& pageId) {
    call("redirectToPageId", pageId);
}

void DeviceCapabilities::openExternalApplication(const std::vector<std::string>& schemes,
                                                 const std::optional<std::string>& appStoreURL) {
    // The extension is looked up on Android too, hence the separate check. The schemes travel as
    // one list argument.
    if (onIos()) call("openExternalApplication", schemes, orNull(appStoreURL));
}

bool DeviceCapabilities::canOpenURL(const std::string& url) const {
    return truthy(call("canOpenURL", url));
}

void DeviceCapabilities::openURL(const std::string& url) {
    call("openURL", url);
}

}  // namespace nativeExtensions
