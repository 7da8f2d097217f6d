/*
 * Builds a phoenix's name and asset paths from its kind id, and reads ownership off the player's
 * tier instead of a stored count.
 */
#include "logic/models/ItemPhoenixModel.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "platform/core/Numbers.h"

namespace logic {

ItemPhoenixModel::ItemPhoenixModel(const std::string& kindId) {
    setKind_id(kindId);
}

void ItemPhoenixModel::setKind_id(const std::string& kindId) {
    Collectible::setKind_id(kindId);
    name = L("phoenix_name_" + kindId);
    originalAssetName = "phoenix" + kindId;
    assetName = "phoenixes/" + originalAssetName;
}

bool ItemPhoenixModel::hasBeenOwnedAtLeastOnce() const {
    // Kind "3" is owned from tier 3 on.
    return ProfileManager::phoenix() >= textToNumber(kind_id());
}

}  // namespace logic
