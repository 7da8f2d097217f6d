/*
 * Schedules and cancels two daily reminders, one about sending gifts and one about receiving them,
 * and hands its work to `PushNotificationManager`. A reminder's stored id decides what may happen:
 * 0 allows scheduling, and another value blocks it until `reset`. `init` tries the sending
 * reminder first and turns to the receiving one when the first isn't scheduled. The saved ids and
 * `ProfileManager::meModel` must be in place before `init`, or a reminder from an earlier run
 * would count as new.
 */
#include "logic/managers/app/LocalNotificationManager.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/PushNotificationManager.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/models/MeModel.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/DeviceUtils.h"

namespace logic {

namespace {

constexpr auto TITLE = "ZindyKiv";

// Every player starts with one gift sent to the bot and one received.
constexpr int STARTING_GIFTS = 1;

// Schedules a reminder unless the player has no need of it or has had it. Answers whether it did.
bool remindDaily(int64_t& id, int gifts, const std::string& textId, std::chrono::seconds wait) {
    // The starting gift doesn't count as activity: with 1 gift the player is still reminded, with
    // 2 no longer.
    if (gifts > STARTING_GIFTS || id != 0) return false;
    // The id doubles as the first time, in seconds: at 1,700,000,000,000 ms, a wait of 12 hours
    // gives 1,700,000,000 + 43,200 = 1,700,043,200.
    id = DateTimeUtils::getDeviceTime() / 1000 + wait.count();
    LocalNotificationManager::scheduleLocalNotification(L(textId), id, PushNotificationManager::RECURRENCE_DAILY, id);
    // The id has to outlive this run, since a 0 at the next launch would schedule the reminder
    // again.
    SaveManager::save();
    return true;
}

void setUpNoGiftReceivedReminder() {
    if (!remindDaily(LocalNotificationManager::noGiftReceivedNotificationId, ProfileManager::meModel->received(),
                     "local_notif2", 24h)) {
        LocalNotificationManager::cancelNoGiftReceivedNotification();
    }
}

}  // namespace

void LocalNotificationManager::init() {
    if (!DeviceUtils::isiOS()) return;
    if (!remindDaily(noGiftSentNotificationId, ProfileManager::meModel->sent(), "local_notif1", 12h))
        setUpNoGiftReceivedReminder();
}

void LocalNotificationManager::cancelNoGiftSentNotification() {
    // The id stays set after the cancelling, which keeps the reminder from being scheduled again
    // before a `reset`.
    if (noGiftSentNotificationId != 0) cancelNotificationWithId(noGiftSentNotificationId);
    setUpNoGiftReceivedReminder();
}

void LocalNotificationManager::cancelNoGiftReceivedNotification() {
    if (noGiftReceivedNotificationId != 0) cancelNotificationWithId(noGiftReceivedNotificationId);
}

void LocalNotificationManager::reset() {
    cancelNotificationWithId(std::exchange(noGiftReceivedNotificationId, 0));
    cancelNotificationWithId(std::exchange(noGiftSentNotificationId, 0));
}

void LocalNotificationManager::scheduleLocalNotification(const std::string& message, int64_t timestamp,
                                                         int recurrenceType, int64_t notificationId) {
    PushNotificationManager::sendLocalNotification(message, timestamp, TITLE, recurrenceType, notificationId);
}

void LocalNotificationManager::cancelNotificationWithId(int64_t notificationId) {
    PushNotificationManager::cancelLocalNotification(notificationId);
}

void LocalNotificationManager::sendLocalNotification(const std::string& text, int64_t time, const std::string&) {
    PushNotificationManager::sendLocalNotification(text, time, TITLE, PushNotificationManager::RECURRENCE_NONE);
}

void LocalNotificationManager::setBadgeNumberValue(int value) {
    PushNotificationManager::setBadgeNumberValue(value);
}

}  // namespace logic
