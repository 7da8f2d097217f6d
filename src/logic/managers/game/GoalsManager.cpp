/*
 * Walks the player through a fixed list of goals and keeps the count of the current one.
 * setSavedGoalsProgress must come before init, which loads the goals, finds the saved one and
 * moves on if it is already full. After that, setGoalActionComplete takes in reports from all over
 * the game, and setCurrentGoalAsClaimed steps to the next goal. Where the game's state knows a
 * count, countFromState supplies it in place of the stored number.
 */
#include "logic/managers/game/GoalsManager.h"

#include <set>

#include "logic/assets/Embeds.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Files.h"

namespace logic {

namespace {

Json savedProgress;
bool savedProgressApplied = false;

// The count of a goal type that the game's state tells by itself.
std::optional<double> countFromState(std::string_view type) {
    // Types that are not listed here, such as spending luck, live only in currentGoalCount and in
    // the save.
    static const std::map<std::string_view, double (*)()> COUNTERS = {
        {GoalsManager::GOAL_TYPE_CATCH_WONDERS,
         [] { return sumOf(WondersManager::wonders, &WonderModel::receivedAtCurrentPhoenix); }},
        {GoalsManager::GOAL_TYPE_SEND_GIFT,
         [] { return sumOf(FriendsManager::getActiveFriends(true), &FriendModel::sent); }},
        {GoalsManager::GOAL_TYPE_RECEIVE_GIFT, [] { return sumOf(GiftsManager::items, &Collectible::receivedEver); }},
        {GoalsManager::GOAL_TYPE_RECEIVE_CHALLENGE,
         [] { return sumOf(GiftsManager::challenges, &Collectible::receivedEver); }},
        {GoalsManager::GOAL_TYPE_REACH_LEVEL, []() -> double { return ProfileManager::levelInt(); }},
        {GoalsManager::GOAL_TYPE_EARN_GP, ProfileManager::xp},
    };
    const auto counter = COUNTERS.find(type);
    return counter == COUNTERS.end() ? std::nullopt : std::optional(counter->second());
}

// Goal, id and count change together, since getSaveObject writes the id and the count as a pair.
void makeCurrent(const Ptr<GoalModel>& goal, double count) {
    GoalsManager::currentGoal = goal;
    GoalsManager::currentGoalId = goal->id;
    GoalsManager::currentGoalCount = count;
}

void restoreProgress() {
    const double savedId = toNumber(member(savedProgress, "currentGoalId"));
    // With 0.0 as the first argument, std::max turns a NaN into 0 as well as a negative count.
    const double savedCount = std::max(0.0, toNumber(member(savedProgress, "currentGoalCount")));
    if (const auto goal = firstWhere(GoalsManager::goals, [&](const auto& entry) { return entry->id == savedId; })) {
        makeCurrent(goal, countFromState(goal->type).value_or(savedCount));
    } else {
        // An id that matches no goal starts the chain from its beginning. at throws if no goals
        // were loaded.
        makeCurrent(GoalsManager::goals.at(0), 0);
    }
}

void announceAndSave() {
    GoalsManager::goalStateChange.dispatch();
    SaveManager::save();
}

// Taps and luck are reported many times a second, so their saves are spread out. The luck rate and gift points
// change with a gift, whose own save carries them at once.
bool isReportedOften(std::string_view type) {
    static const std::set<std::string_view> OFTEN = {GoalsManager::GOAL_TYPE_LUCK_BUTTON,
                                                     GoalsManager::GOAL_TYPE_EARN_LUCK,
                                                     GoalsManager::GOAL_TYPE_EARN_LPS, GoalsManager::GOAL_TYPE_EARN_GP};
    return OFTEN.contains(type);
}

}  // namespace

void GoalsManager::setSavedGoalsProgress(const Json& data) {
    savedProgress = data;
    // Until init runs, the current goal and count do not yet reflect this data, and
    // progressRestored says so.
    savedProgressApplied = false;
}

void GoalsManager::init() {
    if (goals.empty()) {
        const Json data = files::readEmbeddedJson(Embeds::GoalsJSON);
        for (const Json& record : asArray(data)) goals.push_back(make<GoalModel>(record));
    }
    // Raised again below if the last goal turns out to be full.
    allGoalsComplete = false;
    restoreProgress();
    // Set once the progress is in place and before the steps below, which can save.
    savedProgressApplied = true;

    // A goal that was complete at the last save is passed over.
    setCurrentGoalAsClaimed();
    goalStateChange.dispatch();
    SaveManager::sendWaitingSave();
}

bool GoalsManager::progressRestored() {
    return savedProgressApplied;
}

Json GoalsManager::getSaveObject() {
    return {{"currentGoalId", currentGoalId}, {"currentGoalCount", currentGoalCount}};
}

// currentGoal and the list stay; the next init chooses the goal anew.
void GoalsManager::reset() {
    currentGoalId = 0;
    currentGoalCount = 0;
}

void GoalsManager::setGoalActionComplete(std::string_view type, double count, bool incremental) {
    // Callers report without knowing the current goal; what does not match is dropped.
    if (!currentGoal || currentGoal->type != type) return;
    if (incremental) count += countFromState(type).value_or(currentGoalCount);
    // With 30 of 100 luck spent, a report of 80 makes 110, which is cut to 100. The full goal
    // stays current until it is claimed.
    currentGoalCount = std::min<double>(std::max(0.0, count), currentGoal->count);
    goalStateChange.dispatch();
    if (isReportedOften(type)) {
        SaveManager::saveSoon();
    } else {
        SaveManager::save();
    }
}

double GoalsManager::remainingCount() {
    if (!currentGoal) return 0;
    // Level 7 on the way to 10 leaves 3; a level beyond the goal leaves 0.
    if (currentGoal->type == GOAL_TYPE_REACH_LEVEL) return std::max(0, currentGoal->count - ProfileManager::levelInt());
    if (currentGoal->type == GOAL_TYPE_EARN_LPS) return ProfileManager::lps() > currentGoal->count ? 0 : 1;
    return currentGoal->count - currentGoalCount;
}

void GoalsManager::setCurrentGoalAsClaimed() {
    if (!currentGoal) return;
    // The luck rate and the level are read afresh, so the test below does not depend on an earlier
    // report.
    if (currentGoal->type == GOAL_TYPE_EARN_LPS) currentGoalCount = ProfileManager::lps();
    if (currentGoal->type == GOAL_TYPE_REACH_LEVEL) currentGoalCount = ProfileManager::levelInt();
    if (currentGoalCount < currentGoal->count) return;

    // Relies on currentGoal being an element of goals: if find returned the end, adding 1 would be
    // invalid.
    if (const auto next = std::ranges::find(goals, currentGoal) + 1; next != goals.end()) {
        makeCurrent(*next, countFromState((*next)->type).value_or(0));
    } else {
        allGoalsComplete = true;
    }
    // The next goal may start out full: a player at level 8 who gets a goal of level 5 has the
    // count cut to 5 and can claim it at once. Each call moves one goal at most.
    currentGoalCount = std::min<double>(currentGoalCount, currentGoal->count);
    announceAndSave();
}

}  // namespace logic
