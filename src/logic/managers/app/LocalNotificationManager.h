#pragma once

#include <cstdint>
#include <string>

#include "logic/Prelude.h"

namespace logic {

// The game's local notifications, and the two daily reminders for a player who has hardly sent or received a gift.
// Times are in Unix seconds.
class LocalNotificationManager {
public:
    // Each reminder's id is its first time, and 0 while it was never scheduled. Both travel in the save.
    static inline int64_t noGiftSentNotificationId = 0;
    static inline int64_t noGiftReceivedNotificationId = 0;

    // Sets up the reminders, on iOS only.
    static void init();
    // Also sets up the other reminder, on every platform.
    static void cancelNoGiftSentNotification();
    static void cancelNoGiftReceivedNotification();
    // Cancels both reminders and allows them again.
    static void reset();

    static void scheduleLocalNotification(const std::string& message, int64_t timestamp, int recurrenceType,
                                          int64_t notificationId);
    static void cancelNotificationWithId(int64_t notificationId);
    // A one-off notification. Its title is the game's name, whatever `app` says.
    static void sendLocalNotification(const std::string& text, int64_t time, const std::string& app = {});
    static void setBadgeNumberValue(int value);
};

}  // namespace logic
