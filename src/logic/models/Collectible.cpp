/*
 * Keeps a catalogue entry's identity, its ownership and its family's bonus. Received copies drive
 * the rest: a first copy may raise the game's total and announce a complete family. The family's
 * shared flag is stored on the regular, and variations reach it through regular().
 */
#include "logic/models/Collectible.h"

#include <cmath>
#include <utility>

#include "logic/Shell.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/VariationsManager.h"

namespace logic {

std::string Collectible::id() const {
    return _variation ? _kind_id + _variation->id : _kind_id;
}

void Collectible::setVariation(const Ptr<VariationModel>& variation) {
    _variation = variation;
    assetName += "_" + variation->id;
    originalAssetName += "_" + variation->id;
}

void Collectible::setVariationDetails(const VariationDetailsModel& details) {
    name = details.name;
    levelMin = details.levelMin;
    description = details.description;
}

bool Collectible::isFamilyComplete() const {
    return VariationsManager::isFamilyComplete(VariationsManager::getAllCollectibles(*this));
}

// With a bonus of 0.25, an amount of 10 becomes 12.5 and is rounded up to 13.
double Collectible::withFamilyBonus(double amount) const {
    return isFamilyComplete() ? std::ceil(amount + amount * AppConstants::REWARD_FAMILY_COMPLETE) : amount;
}

void Collectible::addReceivedEver(double count) {
    const bool firstCopy = _receivedEver == 0 && count > 0;
    // A hatch starts the copies again, but what was owned in an earlier tier is owned already.
    if (firstCopy && !std::exchange(_countedAsOwned, true)) {
        GameManager::setTotalCollectiblesOwned(GameManager::totalCollectiblesOwned() + 1);
    }
    // Added before the family check below, so that the check runs with this copy counted.
    _receivedEver += count;
    if (firstCopy && isFamilyComplete()) Shell::get().addNewFamilyComplete(shared(&regular()));
}

// Unlike a hatch, this also clears the counted mark, so the next player's first copy raises the
// total again.
void Collectible::forgetOwner() {
    setHasBeenOwnedAtLeastOnce(false);
    resetReceivedEver();
    _countedAsOwned = false;
}

void Collectible::setHasBeenOwnedAtLeastOnce(bool owned) {
    _hasBeenOwnedAtLeastOnce = owned;
    setAnyVariationHasBeenOwnedAtLeastOnce(owned);
}

bool Collectible::anyVariationHasBeenOwnedAtLeastOnce() const {
    return regular()._anyVariationHasBeenOwnedAtLeastOnce;
}

void Collectible::setAnyVariationHasBeenOwnedAtLeastOnce(bool owned) {
    regular()._anyVariationHasBeenOwnedAtLeastOnce = owned;
}

}  // namespace logic
