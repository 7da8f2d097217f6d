#pragma once

#include <map>

#include "logic/models/Collectible.h"
#include "logic/models/UpgradeModel.h"
#include "platform/core/Signal.h"

namespace logic {

// The upgrades catalogue, the free upgrades that the player has earned, and the upgrades' effects.
class UpgradesManager {
public:
    static constexpr auto ALWAYS_ZINDY = "alwaysZindy";
    static constexpr auto FAST_FORWARD = "fastForward";
    static constexpr auto PACKS = "packs";

    static void init();
    static void reset();

    // Grants an upgrade, using up a free copy if the player has one. A pack is played later, by `executePack`.
    static void purchase(Ptr<UpgradeModel> upgrade);
    static void executeUpgrade(const Ptr<UpgradeModel>& upgrade);
    // Throws when the upgrade's factor is not a number.
    static void executeFastForward(const Ptr<UpgradeModel>& upgrade);
    static void executeAlwaysZindy(const Ptr<UpgradeModel>& upgrade);
    // Throws when the upgrade is not a pack.
    static void executePack(const Ptr<UpgradeModel>& upgrade);

    // The reward for completing the collectible's family.
    static void addFreeUpgradeFromCollectibleType(const Collectible& collectible);
    static void addFreeUpgradeFromGoal();
    static void removeFreeUpgrade(const Ptr<UpgradeModel>& upgrade);
    static std::vector<std::string> freeUpgradesIds();
    // Unknown ids are dropped.
    static void setFreeUpgradesIds(const std::vector<std::string>& ids);

    // The UTC second until which luck flows while the app is closed; 0 for never.
    static double alwaysZindyExpiresOn();
    static void setAlwaysZindyExpiresOn(double time);

    static UpgradeList alwaysZindyModels();
    static UpgradeList fastForwardModels();
    static UpgradeList packsModels();
    static Ptr<UpgradeModel> zorodRepairModel();
    static Ptr<UpgradeModel> unlockSmartMatchModel();

    static inline std::map<std::string, Ptr<UpgradeModel>> modelsById;
    // Oldest first. An upgrade is listed once for each free copy.
    static inline UpgradeList freeUpgrades;

    static inline Signal<> freeUpgradesChange;
    static inline Signal<Ptr<UpgradeModel>> purchaseStart;
    static inline Signal<Ptr<UpgradeModel>> purchaseSuccess;
    static inline Signal<> purchaseComplete;
};

}  // namespace logic
