#pragma once

#include "logic/models/WonderModel.h"

namespace logic {

// Knows the variation letters and their rarity, draws family members, and finds a collectible's family.
//
// Every catalogue list holds its families whole: the regular, then one member for each letter.
class VariationsManager {
public:
    static void init(const Json& variationsData, const Json& variationsDetailsData, const Json& raritiesArray);
    static void reset();

    // A member's place in its family, drawn by the rarity of the player's level: 0 for the regular.
    static int getRandomVariationIndex();
    static int getRandomRareVariationIndex();
    static int getRandomUltraRareVariationIndex();
    // The member at that place of the model's family; the regular when there is none.
    static Ptr<Collectible> memberAt(const Collectible& model, int index);
    // A member of the model's family drawn by rarity; the model itself when the player's level is too low for it.
    template <class T>
    static Ptr<T> drawMember(const Ptr<T>& model) {
        return std::static_pointer_cast<T>(drawUnlockedMember(model));
    }

    // Appends the variations of a regular wonder to `list`.
    static void createVariationsFor(const Ptr<WonderModel>& regular, const Json& row, const std::vector<int>& deckList,
                                    WonderList& list, const std::string& subFolderName);
    // Null when there is none.
    static const VariationDetailsModel* getVariationDetailsById(int id);

    // The family, its regular first. A collectible in no catalogue list (a phoenix, a challenge's wonder) is
    // followed by nulls.
    static CollectibleList getAllCollectibles(const Collectible& model);
    static bool isFamilyComplete(const CollectibleList& family);

    // The pictures of the member's rarity; empty for a regular.
    static std::string getStrokeImageIdForModel(const Collectible& model, bool grey = false);
    static std::string getStarImageIdForModel(const Collectible& model);
    static uint32_t getStarColorForModel(const Collectible& model);

    // In letter order.
    static inline std::vector<Ptr<VariationModel>> variations;

private:
    static Ptr<Collectible> drawUnlockedMember(const Ptr<Collectible>& model);
};

}  // namespace logic
