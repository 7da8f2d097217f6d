#include "kivsdk/services/NotificationService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"

namespace kivsdk {

Json NotificationService::deviceRegistration(const std::string& pushToken) {
    Json device = {{"deviceToken", records::unlessEmpty(pushToken)},
                   {"appBuildKind", Kiv::clientType()},
                   {"deviceType", KivTools::deviceType()},
                   {"deviceOSVersion", Kiv::anes().deviceCapabilities()->getOSVersion()}};
    Kiv::tools().applyDeviceIDs(device);
    return device;
}

Future<Json> NotificationService::setPushToken(const std::string& token) const {
    return KivSDKRequest::call("/client/device/login", deviceRegistration(token));
}

Future<Json> NotificationService::sendNotification(const Ptr<KivUser>& recipient, const std::string& message,
                                                   bool useFacebook, bool hasContent) const {
    return notify(recipient, {{"text", message}, {"useFacebook", useFacebook}, {"hasContent", hasContent}});
}

Future<Json> NotificationService::notify(const Ptr<KivUser>& recipient, Json notification) const {
    const auto me = Kiv::me();
    if (!me) KivLogger::warn("must be logged in to send a push notification");
    if (!me || !recipient) return Future<Json>::failed();
    notification["recipientId"] = recipient->id();
    notification["senderId"] = me->id();
    return KivSDKRequest::call("/client/notification/send", notification);
}

}  // namespace kivsdk
