#pragma once

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class KivUser;

// Push notifications: registers this device with the backend, and has the backend notify another player.
class NotificationService : public Object {
public:
    // What the backend needs in order to push to this device. An empty token is none.
    static Json deviceRegistration(const std::string& pushToken);

    Future<Json> setPushToken(const std::string& token) const;
    // Fails without value when nobody is logged in, or without recipient.
    Future<Json> sendNotification(const Ptr<KivUser>& recipient, const std::string& message, bool useFacebook = true,
                                  bool hasContent = false) const;
    // The same with any fields beside those of the sender and the recipient.
    Future<Json> notify(const Ptr<KivUser>& recipient, Json notification) const;
};

}  // namespace kivsdk
