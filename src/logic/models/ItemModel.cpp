/*
 * Turns the copies received of a family's items into luck per second.
 */
#include "logic/models/ItemModel.h"

#include "logic/managers/game/VariationsManager.h"
#include "logic/utils/Lists.h"

namespace logic {

ItemModel::ItemModel(const Json& row) : GiftModel(row, "items"), rewardLps(readRewardReceiver(row)) {}

double ItemModel::getLpS() const {
    // The regular's sum covers its variations, so an answer here too would count them twice.
    if (variation()) return 0;
    return withFamilyBonus(sumOf(VariationsManager::getAllCollectibles(*this), [](const auto& entry) {
        return entry ? static_cast<const ItemModel&>(*entry).rewardLps * entry->receivedAtCurrentPhoenix() : 0;
    }));
}

}  // namespace logic
