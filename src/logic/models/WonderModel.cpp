/*
 * Builds a wonder and its animation from one catalogue row and keeps its catches by phoenix tier.
 * The constructor leaves the animation's link back to the wonder empty, and init sets it
 * afterwards. Both ways of storing catches also feed the total of copies ever received, while the
 * question of ownership is answered from the history alone.
 */
#include "logic/models/WonderModel.h"

#include <numbers>

#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

std::vector<std::string> commaList(const Json& value) {
    const std::string listText = toText(value);
    // Empty text gives an empty list, so callers can test for missing values by size.
    return listText.empty() ? std::vector<std::string>{} : text::split(listText, ",");
}

WonderAnimationModel readAnimation(const Json& row, const std::string& folder) {
    WonderAnimationModel animation{
        .animation_id = toText(member(row, "animation_id")),
        .interaction_id = toText(member(row, "interaction_id")),
        .duration = toNumber(member(row, "duration")),
        .size_factor = toNumber(member(row, "size_factor")),
        .direction_id = toInt(member(row, "direction_id")),
        .rangeY = toNumber(member(row, "rangeY")),
        .customValues = commaList(member(row, "custom_values")),
        .count = toInt(member(row, "count")),
        .toCatch = toInt(member(row, "to_catch")),
        .delay = toNumber(member(row, "delay")),
    };
    for (const auto& asset : commaList(member(row, "asset_ids"))) animation.asset_ids.push_back(folder + "/" + asset);
    if (const Json& turns = member(row, "rotation"); truthy(turns)) {
        // The row counts in full turns: 0.5 becomes pi radians.
        animation.rotation = toNumber(turns) * std::numbers::pi * 2;
    }
    const auto bounce = commaList(member(row, "bounce"));
    // Strength comes first, then time; a part left out stays 0.
    if (bounce.size() > 0) animation.bounceStrength = textToNumber(bounce[0]);
    if (bounce.size() > 1) animation.bounceTime = textToNumber(bounce[1]);
    return animation;
}

}  // namespace

// Without an auto_trigger of exactly "true" the wonder is a challenge, so a row that lacks the
// field makes one.
WonderModel::WonderModel(const Json& row, const std::string& folder)
    : lps_factor(toInt(member(row, "lps_factor"))),
      next_delay(toInt(member(row, "next_delay"))),
      animationModel(readAnimation(row, folder)),
      scheduledOnly(member(row, "in_background_only") == "true"),
      isChallenge(member(row, "auto_trigger") != "true") {
    assetSubFolderName = folder;
    Collectible::setKind_id(toText(member(row, "unique_id")));
    name = toText(member(row, "name"));
    description = toText(member(row, "description"));
    levelMin = toInt(member(row, "level_min"));
    if (!animationModel.asset_ids.empty()) {
        assetName = animationModel.asset_ids.front();
        // Drops the folder and its slash: "wonders/comet" gives "comet".
        originalAssetName = assetName.substr(folder.size() + 1);
    }
}

void WonderModel::init() {
    // Left out of the constructor, where no Ptr owns the object yet. The link is weak, so the
    // animation doesn't keep its own wonder alive.
    animationModel.wonderModel = shared(this);
}

double WonderModel::catchedReward() const {
    // A factor of 60 at 2.5 luck per second pays 150, and the family bonus is applied after the
    // rounding.
    return withFamilyBonus(roundHalfUp(lps_factor * ProfileManager::totalLps()));
}

void WonderModel::setVariation(const Ptr<VariationModel>& variation) {
    Collectible::setVariation(variation);
    // Only the first asset gets the letter: "wonders/comet" becomes "wonders/comet_b". The letter
    // is appended, so a second call would add another.
    if (!animationModel.asset_ids.empty()) animationModel.asset_ids.front() += "_" + variation->id;
}

std::string WonderModel::toString() const {
    return "{ " + id() + " , " + name + (variation() ? " " + variation()->id : "") + " } ";
}

void WonderModel::setHistory(const std::vector<std::string>& counts) {
    history = readTierCounts(counts);
    // Must follow the load, because the test reads the new history.
    if (hasBeenOwnedAtLeastOnce()) setHasBeenOwnedAtLeastOnce(true);
    // The whole sum is added, not a difference, so a repeated load would count the same copies
    // again.
    addReceivedEver(sumOf(history, std::identity{}));
}

double WonderModel::receivedAtCurrentPhoenix() const {
    return history[ProfileManager::phoenix()];
}

void WonderModel::setReceivedAtCurrentPhoenix(double count) {
    // Taken before the write, so that a rise from 2 to 5 adds just 3 to the copies ever received.
    const double before = receivedAtCurrentPhoenix();
    history[ProfileManager::phoenix()] = truncateToInt(count);
    addReceivedEver(receivedAtCurrentPhoenix() - before);
    setHasBeenOwnedAtLeastOnce(true);
}

bool WonderModel::hasBeenOwnedAtLeastOnce() const {
    // One catch at any tier is enough, whatever the current one.
    return std::ranges::max(history) > 0;
}

}  // namespace logic
