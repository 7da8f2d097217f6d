/*
 * Loads the upgrades from embedded data, lists them by type and applies what a purchase brings.
 * `catalogue` feeds the three lists, while `modelsById` also holds the two single models that
 * belong to none of them. Free upgrades are entries of the catalogue that `purchase` uses up, so
 * `init` has to run before they are granted or restored. Fast forwards turn into luck and
 * "alwaysZindy" into a later expiry; packs are opened separately through `executePack`.
 */
#include "logic/managers/game/UpgradesManager.h"

#include <cmath>
#include <stdexcept>

#include "logic/assets/Embeds.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/ChallengeModel.h"
#include "logic/models/ItemModel.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/Lists.h"
#include "platform/core/Files.h"

namespace logic {

namespace {

constexpr auto ZOROD_REPAIR_ID = "zorodrepair";
constexpr auto SMART_MATCH_UNLOCK_ID = "smart.match.unlock";
constexpr double SECONDS_PER_HOUR = 3600;
constexpr double SECONDS_PER_DAY = 86'400;

// The entries of the three lists, in the data's order.
UpgradeList catalogue;
// UTC seconds; 0 when nothing has been bought or the time was cleared.
double expiry = 0;

UpgradeList modelsOfType(std::string_view type) {
    return filtered(catalogue, [type](const auto& upgrade) { return upgrade->type == type; });
}

// The texts are looked up by id, so a new entry in the data needs both of its texts. An id that is
// already known gets the new model in `modelsById`.
Ptr<UpgradeModel> addModel(const std::string& type, const std::string& id, const Json& entry = {}) {
    const auto upgrade = make<UpgradeModel>(type, id, toText(member(entry, "icon")), member(entry, "config"));
    upgrade->name = L("upgrade_name_" + id);
    upgrade->description = L("upgrade_description_" + id);
    return UpgradesManager::modelsById[id] = upgrade;
}

Ptr<UpgradeModel> modelById(const std::string& id) {
    const auto found = UpgradesManager::modelsById.find(id);
    return found == UpgradesManager::modelsById.end() ? nullptr : found->second;
}

// Decides by the collectible's actual class; any other kind has no reward type.
std::string_view rewardTypeFor(const Collectible& collectible) {
    if (dynamic_cast<const ItemModel*>(&collectible)) return UpgradesManager::FAST_FORWARD;
    if (dynamic_cast<const WonderModel*>(&collectible)) return UpgradesManager::PACKS;
    return dynamic_cast<const ChallengeModel*>(&collectible) ? UpgradesManager::ALWAYS_ZINDY : "";
}

// The data's order decides which upgrade is given away. The signal goes out even if the type has
// no entry.
void addFirstOfTypeForFree(std::string_view type) {
    if (const UpgradeList models = modelsOfType(type); !models.empty())
        UpgradesManager::freeUpgrades.push_back(models.front());
    UpgradesManager::freeUpgradesChange.dispatch();
}

}  // namespace

void UpgradesManager::init() {
    const Json data = files::readEmbeddedJson(Embeds::StoreJSON);
    // Emptied first, so that a second `init` does not list the upgrades twice.
    catalogue.clear();
    for (const auto* type : {ALWAYS_ZINDY, FAST_FORWARD, PACKS}) {
        for (const Json& entry : asArray(member(member(data, "upgrades"), type))) {
            catalogue.push_back(addModel(type, toText(member(entry, "id")), entry));
        }
    }
    // These two are reached by id alone. Outside the catalogue, they appear in none of the lists
    // and are not restored as free upgrades.
    addModel("zorod", ZOROD_REPAIR_ID);
    addModel("smartmatch", SMART_MATCH_UNLOCK_ID);
}

void UpgradesManager::reset() {
    catalogue.clear();
    freeUpgrades.clear();
    expiry = 0;
}

// Taken by value, because removing the free copy may erase the very entry that the caller passed.
// The effect comes before the save, and `purchaseComplete` after it.
void UpgradesManager::purchase(Ptr<UpgradeModel> upgrade) {
    purchaseStart.dispatch(upgrade);
    if (listed(freeUpgradesIds(), upgrade->id)) removeFreeUpgrade(upgrade);
    executeUpgrade(upgrade);
    purchaseSuccess.dispatch(upgrade);
    SaveManager::save();
    purchaseComplete.dispatch();
}

// Other types change nothing here, packs among them.
void UpgradesManager::executeUpgrade(const Ptr<UpgradeModel>& upgrade) {
    if (upgrade->type == FAST_FORWARD) executeFastForward(upgrade);
    if (upgrade->type == ALWAYS_ZINDY) executeAlwaysZindy(upgrade);
}

void UpgradesManager::executeFastForward(const Ptr<UpgradeModel>& upgrade) {
    const double hours = upgrade->config.factor;
    // Must fail loudly: `setLuck` ignores NaN, so the purchase would seem to succeed without
    // giving any luck.
    if (std::isnan(hours)) throw std::logic_error("FastForward factor is NaN! It is " + numberToText(hours));
    // A factor of 4 at 50 luck per second gives 4 * 3600 * 50 = 720,000.
    ProfileManager::addLuck(hours * SECONDS_PER_HOUR * ProfileManager::totalLps());
}

void UpgradesManager::executeAlwaysZindy(const Ptr<UpgradeModel>& upgrade) {
    if (upgrade->type != ALWAYS_ZINDY) return;
    const auto now = static_cast<double>(DateTimeUtils::getNowUTCSeconds());
    // Time still running is extended, expired time counts from now: with now at 1,000,000 and
    // expiry at 1,050,000, two days lead to 1,222,800.
    setAlwaysZindyExpiresOn(std::max(now, expiry) + upgrade->config.days * SECONDS_PER_DAY);
    SaveManager::save();
}

void UpgradesManager::executePack(const Ptr<UpgradeModel>& upgrade) {
    if (upgrade->type != PACKS) throw std::logic_error("trying to execute a PACK on a model of type " + upgrade->type);
    const auto& config = upgrade->config;
    const WonderList pack = WondersManager::generateWonderPack(config.total, config.rare, config.ultraRare);
    std::string contents;
    for (const auto& wonder : pack) contents += wonder->toString();
    Logger::info("[UpgradesManager.executePack]", contents);
    WondersManager::startWonderPack(pack);
}

void UpgradesManager::addFreeUpgradeFromCollectibleType(const Collectible& collectible) {
    addFirstOfTypeForFree(rewardTypeFor(collectible));
}

void UpgradesManager::addFreeUpgradeFromGoal() {
    addFirstOfTypeForFree(PACKS);
}

// Removes a single copy, since the same upgrade can be free several times.
void UpgradesManager::removeFreeUpgrade(const Ptr<UpgradeModel>& upgrade) {
    const auto copy = std::ranges::find(freeUpgrades, upgrade->id, &UpgradeModel::id);
    if (copy != freeUpgrades.end()) freeUpgrades.erase(copy);
    freeUpgradesChange.dispatch();
}

std::vector<std::string> UpgradesManager::freeUpgradesIds() {
    std::vector<std::string> ids;
    for (const auto& upgrade : freeUpgrades) ids.push_back(upgrade->id);
    return ids;
}

void UpgradesManager::setFreeUpgradesIds(const std::vector<std::string>& ids) {
    freeUpgrades.clear();
    for (const auto& id : ids) {
        // Drops ids that the catalogue does not know, for which the model may be null. Repeated
        // ids stay, one free copy for each.
        if (const auto upgrade = modelById(id); listed(catalogue, upgrade)) freeUpgrades.push_back(upgrade);
    }
    freeUpgradesChange.dispatch();
}

double UpgradesManager::alwaysZindyExpiresOn() {
    return expiry;
}

void UpgradesManager::setAlwaysZindyExpiresOn(double time) {
    // NaN must not get through: `LuckManager` takes the minimum of now and this time, and would
    // get now, as if the upgrade were still running.
    expiry = std::isfinite(time) ? time : 0;
}

UpgradeList UpgradesManager::alwaysZindyModels() {
    return modelsOfType(ALWAYS_ZINDY);
}

UpgradeList UpgradesManager::fastForwardModels() {
    return modelsOfType(FAST_FORWARD);
}

UpgradeList UpgradesManager::packsModels() {
    return modelsOfType(PACKS);
}

Ptr<UpgradeModel> UpgradesManager::zorodRepairModel() {
    return modelById(ZOROD_REPAIR_ID);
}

Ptr<UpgradeModel> UpgradesManager::unlockSmartMatchModel() {
    return modelById(SMART_MATCH_UNLOCK_ID);
}

}  // namespace logic
