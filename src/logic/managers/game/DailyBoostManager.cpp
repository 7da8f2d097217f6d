/*
 * Keeps the list of friends who count for the luck boost in the current window of one day. init
 * rebuilds it from the friends' timestamps, sending gifts adds to it, and a timer empties it once
 * the window has ended. The boost is computed from the length of the list, so whoever changes the
 * list must also dispatch dailyBoostFriendsChanged.
 */
#include "logic/managers/game/DailyBoostManager.h"

#include "logic/Shell.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/Lists.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

// The end of the window is polled, so a reset can come somewhat later than 08:00.
Timer checkTimer(AppConstants::DAILY_BOOST_INTERVAL);
UtcMillis windowEnd = 0;
// Keeps the notice to one showing in a window; a reset allows it again.
bool maxNoticeSeen = false;
FriendList boostFriends;

bool isUnlocked() {
    return ProfileManager::levelInt() >= AppConstants::DAILY_BOOST_LEVEL_MIN;
}

// The last 08:00.
UtcMillis windowStart() {
    const UtcMillis today = DateTimeUtils::getLocalMidnight() + AppConstants::DAILY_BOOST_RESET_MS;
    // At 07:30 today's 08:00 is still ahead, so the window began a day before it; at 08:00 sharp a
    // new one begins.
    return DateTimeUtils::getNowUTCMilliseconds() < today ? today - DateTimeUtils::MS_PER_DAY : today;
}

void showMaxNotice() {
    maxNoticeSeen = true;
    Shell::get().showPopup({.gradient = {0x2D686E, 0x2F375C},
                            .picture = "popup_max_daily_bonus",
                            .picturePivotY = -50,
                            .title = L("daily_boost_4"),
                            .text = L("daily_boost_5"),
                            .panelWidth = 460,
                            // Its background pauses the wonder timer as it shows, and stays on the hidden popup view.
                            .onShowing = [] { loop().after(1s, WondersManager::resume); }});
}

void resetIfWindowEnded() {
    if (DateTimeUtils::getNowUTCMilliseconds() <= windowEnd) return;
    // When the clocks go back, 08:00 comes an hour after the window's end: the same window then lasts until it.
    const UtcMillis start = windowStart();
    // Call the old end E. On a usual day the new start is E, so this is false and the list is
    // reset. After the clocks go back it is E minus 23 hours, earlier than E minus 12, so the list
    // stays and the end moves to E plus 1 hour. Clocks going forward give E minus 1 hour, which
    // still counts as a new window.
    const bool isSameWindow = start < windowEnd - DateTimeUtils::MS_PER_DAY / 2;
    windowEnd = start + DateTimeUtils::MS_PER_DAY;
    if (isSameWindow) return;

    // Emptied before the signal, so that listeners already read a boost of zero.
    boostFriends.clear();
    DailyBoostManager::dailyBoostFriendsChanged.dispatch();
    maxNoticeSeen = false;
    Shell::get().showToaster(L("daily_boost_6"), "dailyBoost_reset_toaster_icon");
    // Offline luck counts from the last save, so one made in the background would forfeit the night.
    if (BackgroundManager::appIsInForeground()) SaveManager::save();
}

}  // namespace

void DailyBoostManager::init() {
    const UtcMillis start = windowStart();
    // Set even below the minimum level, because the timer runs regardless and compares with it.
    windowEnd = start + DateTimeUtils::MS_PER_DAY;
    boostFriends.clear();
    if (isUnlocked()) {
        // Only gifts sent after the window began count, so friends from an earlier window drop
        // out.
        boostFriends = filtered(FriendsManager::zindyFriends(),
                                [start](const auto& person) { return person->dailyBoostTimestamp > start; });
        Logger::info("[DailyBoostManager.init] - number of daily boost friend = " +
                     std::to_string(boostFriends.size()));
        if (!boostFriends.empty()) dailyBoostFriendsChanged.dispatch();
    }
    checkTimer.tick.add(resetIfWindowEnded);
    checkTimer.restart();
}

bool DailyBoostManager::addToDailyBoostFriends(const Ptr<FriendModel>& recipient) {
    const auto isFull = [] { return numberOfDailyBoostFriends() >= AppConstants::DAILY_BOOST_MAX_FRIENDS; };
    // A friend already counted is refused, so several gifts to one friend raise the rate once.
    if (!isUnlocked() || isFull() || isDailyBoostFriend(recipient)) return false;
    // The timestamp is what lets init find this friend again in the same window.
    recipient->dailyBoostTimestamp = DateTimeUtils::getNowUTCMilliseconds();
    boostFriends.push_back(recipient);
    dailyBoostFriendsChanged.dispatch();
    // isFull is asked again after the addition, so the notice comes with the friend who fills the
    // list.
    if (isFull() && !maxNoticeSeen) showMaxNotice();
    return true;
}

bool DailyBoostManager::isDailyBoostFriend(const Ptr<PlayerModel>& player) {
    return listed(boostFriends, player);
}

int DailyBoostManager::numberOfDailyBoostFriends() {
    return static_cast<int>(boostFriends.size());
}

double DailyBoostManager::dailyBoostPercentage() {
    return numberOfDailyBoostFriends() * AppConstants::DAILY_BOOST_MULTIPLIER_PER_FRIEND;
}

}  // namespace logic
