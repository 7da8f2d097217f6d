/*
 * Holds one upgrade with the parameters of its effect, and maps its type to a bundle name.
 */
#include "logic/models/UpgradeModel.h"

#include "logic/managers/game/UpgradesManager.h"

namespace logic {

// All five parameters are read whatever the type, so one that the config lacks holds what toNumber
// or toInt makes of a missing member, not the default in Config.
UpgradeModel::UpgradeModel(std::string type, std::string id, std::string iconId, const Json& config)
    : type(std::move(type)),
      id(std::move(id)),
      iconId(std::move(iconId)),
      config{.days = toNumber(member(config, "days")),
             .factor = toNumber(member(config, "factor")),
             .total = toInt(member(config, "total")),
             .rare = toInt(member(config, "rare")),
             .ultraRare = toInt(member(config, "ultraRare"))} {}

std::string UpgradeModel::bundle() const {
    if (type == UpgradesManager::FAST_FORWARD) return "ffbundle";
    if (type == UpgradesManager::ALWAYS_ZINDY) return "alwayszindybundle";
    return type == UpgradesManager::PACKS ? "wondersbundle" : "";
}

}  // namespace logic
