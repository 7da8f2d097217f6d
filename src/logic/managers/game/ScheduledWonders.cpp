/*
 * Books a wonder for the next local noon and hands it out when that time has come. Both directions
 * meet through the slot, the noon in UTC seconds: what is stored today under tomorrow's noon is
 * found tomorrow under today's. A change to how `noon` or `keyOf` works therefore loses the
 * appointments already stored.
 */
#include "logic/managers/game/ScheduledWonders.h"

#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/DateTimeUtils.h"

namespace logic {

namespace {

constexpr int SECONDS_BEFORE_NOON = 120;

// In UTC seconds.
int64_t noon(int daysAhead) {
    const UtcMillis midnight = DateTimeUtils::getLocalMidnight() + daysAhead * DateTimeUtils::MS_PER_DAY;
    return (midnight + AppConstants::SCHEDULED_WONDER_TIME_MS) / 1000;
}

std::string keyOf(int64_t slot) {
    return "_" + std::to_string(slot);
}

// The getter returns a copy, so the changed map has to be written back.
void store(int64_t slot, const Json& record) {
    Json records = ProfileManager::scheduledWonders();
    records[keyOf(slot)] = record;
    ProfileManager::setScheduledWonders(records);
}

}  // namespace

void ScheduledWonders::scheduleForTomorrow(const WonderModel& wonder) {
    const int64_t slot = noon(1);
    // For a slot at 43,200 the wonder is due from 43,080.
    const int64_t start = slot - SECONDS_BEFORE_NOON;
    store(slot, {{"id", wonder.id()}, {"timestamp", start}});
    LocalNotificationManager::scheduleLocalNotification(
        L("notif_wonder1") + " " + wonder.name + " " + L("notif_wonder2"), start, 0, slot);
}

Ptr<WonderModel> ScheduledWonders::takeDue() {
    const int64_t slot = noon(0);
    const Json record = member(ProfileManager::scheduledWonders(), keyOf(slot));
    const auto wonder = WondersManager::getWonderModelById(toText(member(record, "id")));
    if (!wonder || !truthy(member(record, "timestamp"))) return nullptr;

    // The device's clock decides, since it is the one that fires the notification.
    const int64_t now = DateTimeUtils::getDeviceTime() / 1000;
    const double secondsLate = static_cast<double>(now) - toNumber(member(record, "timestamp"));
    // Too early: the record stays for a later call.
    if (secondsLate < 0) return nullptr;
    // Cleared before the lateness is judged, so a wonder that is found too late is gone as well,
    // and a second call finds nothing.
    store(slot, nullptr);
    return secondsLate <= AppConstants::SCHEDULED_WONDER_DURATION_SECONDS ? wonder : nullptr;
}

}  // namespace logic
