/*
 * Reads a challenge's difficulty and reward factor from its row once, then works out the stake
 * afresh from the player's current rate on each call.
 */
#include "logic/models/ChallengeModel.h"

#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Numbers.h"

namespace logic {

ChallengeModel::ChallengeModel(const Json& row)
    : GiftModel(row, "challenges"),
      difficulty(truncateToInt(StringUtil::commaValueToNumber(member(row, "difficulty")))),
      rewardFactor(readRewardReceiver(row)) {}

double ChallengeModel::rewardLuck() const {
    return withFamilyBonus(ProfileManager::totalLps() * rewardFactor);
}

}  // namespace logic
