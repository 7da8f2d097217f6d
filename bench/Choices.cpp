/*
 * Picks the simulated player's next move from the game's managers, and keeps no state of its own.
 * The current goal comes first, as it can hold back sending or steer it towards challenges. Level
 * then limits the gifts, and luck decides whether the pick can be paid for.
 */
#include "Choices.h"

#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/Lists.h"

namespace bench {

using namespace logic;

namespace {

bool goalIs(std::string_view type) {
    // The order matters: currentGoal is read only while goals remain.
    return !GoalsManager::allGoalsComplete && GoalsManager::currentGoal->type == type;
}

template <class Gift>
Ptr<GiftModel> bestValue(const std::vector<Ptr<Gift>>& gifts) {
    const auto unlocked =
        filtered(gifts, [](const auto& gift) { return gift->levelMin <= ProfileManager::levelInt(); });
    if (unlocked.empty()) return nullptr;
    // On equal ratios the earlier gift in the list wins.
    return std::ranges::max(unlocked, {}, [](const auto& gift) { return gift->rewardSender / gift->costSender(); });
}

}  // namespace

Ptr<GiftModel> giftToSend() {
    if (goalIs(GoalsManager::GOAL_TYPE_LUCK_BUTTON) || goalIs(GoalsManager::GOAL_TYPE_EARN_LUCK)) return nullptr;
    Ptr<GiftModel> gift;
    if (goalIs(GoalsManager::GOAL_TYPE_SEND_CHALLENGE) || goalIs(GoalsManager::GOAL_TYPE_RECEIVE_CHALLENGE)) {
        gift = bestValue(GiftsManager::getRegularChallenges());
    }
    if (!gift) gift = bestValue(GiftsManager::getDefaultItems());
    // There is no fallback to a cheaper gift; the player saves until the best value is affordable.
    return gift->costSender() <= ProfileManager::luck() ? gift : nullptr;
}

Ptr<FriendModel> nextRecipient() {
    const auto playing = filtered(FriendsManager::allFriends,
                                  [](const auto& person) { return person->isZindyPlayer() && !person->isMysterious; });
    return std::ranges::min(playing, {}, &FriendModel::sent);
}

bool canClaimGoal() {
    return !GoalsManager::allGoalsComplete && GoalsManager::remainingCount() == 0;
}

}  // namespace bench
