#pragma once

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"
#include "nativeExtensions/PushNotification.h"

namespace logic {

// Registers for push notifications and keeps the token that client initialization sends.
class PushNotificationManager {
public:
    using Event = nativeExtensions::PushNotificationEvent;

    static constexpr int RECURRENCE_NONE = nativeExtensions::PushNotification::RECURRENCE_NONE;
    static constexpr int RECURRENCE_DAILY = nativeExtensions::PushNotification::RECURRENCE_DAILY;
    static constexpr int RECURRENCE_WEEK = nativeExtensions::PushNotification::RECURRENCE_WEEK;
    static constexpr int RECURRENCE_MONTH = nativeExtensions::PushNotification::RECURRENCE_MONTH;
    static constexpr int RECURRENCE_YEAR = nativeExtensions::PushNotification::RECURRENCE_YEAR;

    static void init();
    // Settles once: with the first token, or as a failure when push is refused or unsupported.
    static Future<std::string> onPushNotificationToken();

    static void setBadgeNumberValue(int value);
    static void setIsAppInForeground(bool value);
    // The time is in Unix seconds.
    static void sendLocalNotification(const std::string& text, int64_t time, const std::string& app, int recurence,
                                      int64_t notifId = 0);
    static void cancelLocalNotification(int64_t id);

    // The latest token; empty until one has come.
    static inline std::string pushNotificationToken;

    static inline Signal<Event> startingFromNotification;
    static inline Signal<Event> broughtToForegroundFromNotification;
    static inline Signal<Event> notificationReceivedWhenInForegroundEvent;
};

}  // namespace logic
