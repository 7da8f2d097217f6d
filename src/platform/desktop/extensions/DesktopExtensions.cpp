#include "platform/desktop/extensions/DesktopExtensions.h"

#include "platform/core/Host.h"
#include "platform/desktop/extensions/CapabilitiesExtension.h"
#include "platform/desktop/extensions/DeviceIdExtension.h"
#include "platform/desktop/extensions/FacebookExtension.h"
#include "platform/desktop/extensions/NetworkExtension.h"
#include "platform/desktop/extensions/NotificationsExtension.h"
#include "platform/desktop/extensions/ShareExtension.h"

namespace platform {
namespace {

// For a service that a desktop lacks. It logs each call, but not its arguments, which hold keys and tokens.
class LoggingExtension : public Extension {
public:
    explicit LoggingExtension(std::string service) : service(std::move(service)) {}

    Json call(const std::string& name, const Json&) override {
        host().log("[" + service + "] " + name);
        return {};
    }

private:
    std::string service;
};

}  // namespace

std::map<std::string, Ptr<Extension>> makeDesktopExtensions(const std::string& accountName) {
    return {
        {extensionId::APP_GROUP, make<LoggingExtension>("AppGroup")},
        {extensionId::ATTRIBUTION, make<LoggingExtension>("Attribution")},
        {extensionId::BACKGROUND_FETCH, make<LoggingExtension>("BackgroundFetch")},
        {extensionId::CAPABILITIES, make<CapabilitiesExtension>()},
        {extensionId::DEVICE_ID, make<DeviceIdExtension>()},
        {extensionId::FACEBOOK, make<FacebookExtension>(accountName)},
        {extensionId::NETWORK_INFO, make<NetworkExtension>()},
        {extensionId::PUSH_NOTIFICATION, make<NotificationsExtension>()},
        {extensionId::SHARE, make<ShareExtension>()},
    };
}

}  // namespace platform
