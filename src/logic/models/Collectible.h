#pragma once

#include "logic/models/VariationDetailsModel.h"
#include "logic/models/VariationModel.h"
#include "platform/core/Object.h"

namespace logic {

// Which picture to show for a collectible. The UI makes the view.
struct CollectiblePicture {
    std::string assetName;
    bool hd = false;
};

// An entry of the catalogue. Entries come in families: a regular and its variations, which share a kind id.
class Collectible : public Object {
public:
    // The kind id followed by the variation's letter: "1046", "1046c".
    std::string id() const;
    const std::string& kind_id() const { return _kind_id; }
    virtual void setKind_id(const std::string& kindId) { _kind_id = kindId; }

    // Null on a regular.
    const Ptr<VariationModel>& variation() const { return _variation; }
    // Called once, after the row was read: the picture names get the letter.
    virtual void setVariation(const Ptr<VariationModel>& variation);
    virtual void setVariationDetails(const VariationDetailsModel& details);
    virtual bool isDefault() const { return !_variation; }

    // The family's regular: this one, on a regular.
    Collectible& regular() { return regularCollectible ? *regularCollectible : *this; }
    const Collectible& regular() const { return regularCollectible ? *regularCollectible : *this; }
    int regularLevelMin() const { return regular().levelMin; }
    bool isFamilyComplete() const;
    // The amount, raised by the bonus and rounded up while the family is complete.
    double withFamilyBonus(double amount) const;

    CollectiblePicture assetSD() const { return {assetName, false}; }
    CollectiblePicture assetHD() const { return {assetName, true}; }

    virtual double receivedAtCurrentPhoenix() const { return _received; }
    virtual void setReceivedAtCurrentPhoenix(double count) { _received = count; }
    // Copies over all phoenix tiers.
    double receivedEver() const { return _receivedEver; }
    // A first copy counts toward the collectibles owned, unless this one was counted before, and announces the
    // family if it completes it.
    void addReceivedEver(double count);
    // As a hatch does: the copies start again, but the collectible stays counted as owned.
    void resetReceivedEver() { _receivedEver = 0; }
    // Clears everything that the player owned of it, for the next player.
    void forgetOwner();

    virtual bool hasBeenOwnedAtLeastOnce() const { return _hasBeenOwnedAtLeastOnce; }
    // Also sets the family's flag.
    void setHasBeenOwnedAtLeastOnce(bool owned);
    virtual bool anyVariationHasBeenOwnedAtLeastOnce() const;
    void setAnyVariationHasBeenOwnedAtLeastOnce(bool owned);

    // A variation's counts in phoenixed levels, so it may exceed the number of levels.
    int levelMin = 0;
    std::string description;
    std::string name;
    std::string originalAssetName;        // Without its folder.
    Ptr<Collectible> regularCollectible;  // Null on the regular itself.
    std::string assetName;                // "items/apple_c"
    std::string assetSubFolderName;

private:
    std::string _kind_id;
    Ptr<VariationModel> _variation;
    bool _anyVariationHasBeenOwnedAtLeastOnce = false;
    bool _hasBeenOwnedAtLeastOnce = false;
    double _received = 0;
    double _receivedEver = 0;
    bool _countedAsOwned = false;  // Among the collectibles owned.
};

using CollectibleList = std::vector<Ptr<Collectible>>;

}  // namespace logic
