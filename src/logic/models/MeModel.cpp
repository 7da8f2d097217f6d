/*
 * Holds the local player's luck and production, dispatching only when a stored value changes, and
 * sums gift counts over friends.
 */
#include "logic/models/MeModel.h"

#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Numbers.h"

namespace logic {

void MeModel::setLuck(double luck) {
    // Rounding comes before the comparison, so a move from 10 to 10.3 stores 10 and dispatches
    // nothing.
    luck = std::max(0.0, roundHalfUp(luck));
    if (std::exchange(_luck, luck) != luck) luckChange.dispatch();
}

void MeModel::setLps(double lps) {
    if (std::exchange(_lps, lps) != lps) lpsChange.dispatch();
}

void MeModel::setLevel(const Ptr<LevelModel>& level) {
    PlayerModel::setLevel(level);
    // Must follow the base call, since levelInt() reads the level stored there.
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_REACH_LEVEL, levelInt(), false);
}

int MeModel::received() const {
    return truncateToInt(sumOf(FriendsManager::zindyFriends(), &FriendModel::received));
}

int MeModel::sent() const {
    return truncateToInt(sumOf(FriendsManager::zindyFriends(), &FriendModel::sent));
}

}  // namespace logic
