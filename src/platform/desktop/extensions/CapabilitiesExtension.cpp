#include "platform/desktop/extensions/CapabilitiesExtension.h"

#include <sys/utsname.h>

#include "platform/core/Host.h"

namespace platform {
namespace {

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool isWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void CapabilitiesExtension::init() {
    on("getDeviceModel", [] { return std::string(systemNames().sysname) + " desktop"; });
    on("getMachineName", [] { return std::string(systemNames().machine); });
    on("getOSVersion", [] { return std::string(systemNames().release); });
    for (const char* name : {"hasSMS", "hasTwitter", "canPostPictureOnTwitter"}) on(name, [] { return false; });
    on("canOpenURL", [](const Json& args) { return isWebAddress(textAt(args, 0)); });
    on("openURL", [](const Json& args) {
        if (isWebAddress(textAt(args, 0))) host().openUrl(textAt(args, 0));
    });
    on("redirectToRating",
       [] { host().log("[DeviceCapabilities] The desktop has no store in which to rate the game"); });
    on("traceLog", [](const Json& args) { host().log("[" + textAt(args, 1) + "] " + textAt(args, 2)); });
}

}  // namespace platform
