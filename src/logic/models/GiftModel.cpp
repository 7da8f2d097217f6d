/*
 * Fills a gift from its catalogue row and works out the family's price and the copies received.
 * The price is never stored: it is computed from the sent counters of the family's members, so a
 * changed counter is announced on the regular, where the shared price belongs. Copies received are
 * summed on demand from the histories of friends and bots.
 */
#include "logic/models/GiftModel.h"

#include <cmath>

#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/utils/Lists.h"
#include "logic/utils/StringUtil.h"

namespace logic {

GiftModel::GiftModel(const Json& row, const std::string& folder) {
    assetSubFolderName = folder;
    Collectible::setKind_id(toText(member(row, "unique_id")));
    // A row without a name sets only the folder and the id.
    if (!truthy(member(row, "name"))) return;

    name = toText(member(row, "name"));
    description = toText(member(row, "description"));
    levelMin = toInt(member(row, "level_req"));
    costSenderBase = StringUtil::commaValueToNumber(member(row, "cost_sender"));
    costIncreaseFactor = StringUtil::commaValueToNumber(member(row, "cost_increase"));
    rewardSender = StringUtil::commaValueToNumber(member(row, "reward_sender"));
    originalAssetName = toText(member(row, "asset"));
    assetName = folder + "/" + originalAssetName;
}

double GiftModel::readRewardReceiver(const Json& row) {
    const double reward = StringUtil::commaValueToNumber(member(row, "reward_receiver"));
    // Text that yields no finite number counts as no reward, so it can't spread through the sums
    // built on it.
    return std::isfinite(reward) ? reward : 0;
}

double GiftModel::costSender() const {
    const double copiesSent = sumOf(VariationsManager::getAllCollectibles(*this), [](const auto& entry) {
        return entry ? static_cast<const GiftModel&>(*entry).sent() : 0;
    });
    // Base and factor come from the regular, whichever member is asked: base 100 and factor 1.5
    // with 2 copies sent give 225.
    const auto& priced = static_cast<const GiftModel&>(regular());
    return roundHalfUp(priced.costSenderBase * std::pow(priced.costIncreaseFactor, copiesSent));
}

void GiftModel::setSent(int count) {
    if (count == _sent) return;
    _sent = count;
    static_cast<GiftModel&>(regular()).costSenderChange.dispatch();
}

double GiftModel::receivedAtCurrentPhoenix() const {
    const auto copiesFrom = [giftId = id(), tier = ProfileManager::phoenix()](const auto& sender) {
        return sender->getReceivedByIdAtPhoenix(giftId, tier);
    };
    return sumOf(FriendsManager::allFriends, copiesFrom) + sumOf(FriendBotsManager::getFriendBots(), copiesFrom);
}

}  // namespace logic
