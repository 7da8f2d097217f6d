#pragma once

#include <optional>

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// What the push extension reports: the outcome of a registration, or a notification that reached the app.
struct PushNotificationEvent {
    static constexpr auto PERMISSION_GIVEN_WITH_TOKEN_EVENT = "permissiongivenwithtokenevent";
    static constexpr auto PERMISSION_REFUSED_EVENT = "permissionRefusedEvent";
    static constexpr auto COMING_FROM_NOTIFICATION_EVENT = "comingFromNotificationEvent";
    static constexpr auto APP_STARTING_FROM_NOTIFICATION_EVENT = "startingFromNotificationEvent";
    static constexpr auto APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT =
        "BroughtToForegroundFromNotificationEvent";
    static constexpr auto APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT =
        "StartedInBackgroundFromNotificationEvent";
    static constexpr auto NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT = "NotificationReceivedWhenInForegroundEvent";

    std::string type;
    std::string token;
    std::string errorCode;
    std::string errorMessage;
    Json parameters;  // The notification's payload; null when it has none that can be read.
};

// The push extension: registration for push notifications, local notifications and the app's badge. Off iOS and
// Android it does nothing.
class PushNotification : public ExtensionWrapper {
public:
    static constexpr int RECURRENCE_NONE = 0;
    static constexpr int RECURRENCE_DAILY = 1;
    static constexpr int RECURRENCE_WEEK = 2;
    static constexpr int RECURRENCE_MONTH = 3;
    static constexpr int RECURRENCE_YEAR = 4;
    static constexpr int DEFAULT_LOCAL_NOTIFICATION_ID = 0;

    // Throws when an instance exists.
    PushNotification();
    static PushNotification& getInstance() { return singleWrapper<PushNotification>(); }

    bool isPushNotificationSupported() const { return onPhone(); }
    void registerForPushNotification(const std::optional<std::string>& projectId = {});
    void setBadgeNumberValue(int value);
    // The timestamp is in Unix seconds.
    void sendLocalNotification(const std::string& message, int64_t timestamp, const std::string& title,
                               int recurrenceType = RECURRENCE_NONE,
                               int64_t notificationId = DEFAULT_LOCAL_NOTIFICATION_ID);
    void cancelLocalNotification(int64_t notificationId = DEFAULT_LOCAL_NOTIFICATION_ID);
    void setIsAppInForeground(bool value);
    // Listens to `appStartingFromNotification`, then asks for the notification that started the app, if any.
    void addListenerForStarterNotifications(const Callback<PushNotificationEvent>& listener);

    Signal<PushNotificationEvent> permissionGivenWithToken;
    Signal<PushNotificationEvent> permissionRefused;
    Signal<PushNotificationEvent> comingFromNotification;
    Signal<PushNotificationEvent> appStartingFromNotification;
    Signal<PushNotificationEvent> appBroughtToForegroundFromNotification;
    Signal<PushNotificationEvent> appStartedInBackgroundFromNotification;
    Signal<PushNotificationEvent> notificationReceivedWhenInForeground;

private:
    void onStatus(const std::string& code, const std::string& level) override;
    void announceNotification(const std::string& code, const std::string& payload);
};

}  // namespace nativeExtensions
