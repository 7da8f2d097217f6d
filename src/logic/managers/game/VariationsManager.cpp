/*
 * Turns the configuration into places in a family and looks those places up. `init` loads the
 * variations, sorts them by letter, then loads the details and the thresholds of each level. A
 * draw finds a place in the row of the player's level, and `memberAt` reads that place in the
 * family that `getAllCollectibles` gathers from the catalogue lists. One order therefore has to
 * hold in the thresholds, the catalogue and the family: the regular at place 0, then the letters.
 * `init` must run before a catalogue is built, because `createVariationsFor` walks the loaded
 * variations.
 */
#include "logic/managers/game/VariationsManager.h"

#include <fmt/format.h>

#include "logic/managers/app/Logger.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/Rndm.h"

namespace logic {

namespace {

struct Rarity {
    std::string_view letters;
    const char* stroke;
    const char* star;
    uint32_t starColor;
};

constexpr Rarity REGULAR{"", "", "", 0xE1E1E1};
constexpr std::array RARITIES = {
    Rarity{"ab", "card_stroke1", "star1", 0xFF8C04},
    Rarity{"cd", "card_stroke2", "star2", 0x00AFFF},
    Rarity{"ef", "card_stroke3", "star3", 0xB423FF},
};

std::map<int, VariationDetailsModel> variationDetails;
// By level: where each member's share of a draw ends, the regular's first.
std::map<int, std::vector<double>> thresholds;

// The letter is searched for within a row's letters, so "d" is found in "cd" and gives the second
// row. A letter that no row holds counts as regular.
const Rarity& rarityOf(const Collectible& model) {
    for (const auto& rarity : RARITIES) {
        if (model.variation() && rarity.letters.find(model.variation()->id) != std::string_view::npos) return rarity;
    }
    return REGULAR;
}

std::vector<double> readThresholds(const Json& row) {
    std::vector<double> ends = {toNumber(member(row, "chance"))};
    for (const auto& variation : VariationsManager::variations) {
        ends.push_back(ends.back() + toNumber(member(row, "chance_" + variation->id)));
    }
    return ends;
}

// Draws from 0 to `top` and answers the place of the member whose share holds the draw.
int drawIndex(double top) {
    const double draw = Rndm::instance().random() * top;
    const auto row = thresholds.find(ProfileManager::levelInt());
    if (row == thresholds.end()) return 0;
    const auto& ends = row->second;
    const auto share = std::ranges::find_if(ends, [draw](double end) { return draw < end; });
    // Chances that add up to less than the draw leave it to the regular.
    return share == ends.end() ? 0 : static_cast<int>(share - ends.begin());
}

double cumulativeChance(std::string_view letter) {
    const auto found = std::ranges::find(VariationsManager::variations, letter, &VariationModel::id);
    return found == VariationsManager::variations.end() ? 0 : (*found)->chance;
}

// Fills the places after the regular, if the list holds it.
template <class T>
void takeFamilyFrom(const std::vector<Ptr<T>>& list, CollectibleList& family) {
    // Relies on the variations standing right behind their regular in the list. Places are filled
    // in list order without a look at the letter, so a place matches its letter only while the
    // family is whole.
    auto entry = std::find(list.begin(), list.end(), family.front());
    if (entry == list.end()) return;
    for (size_t place = 1; place < family.size(); ++place) {
        if (++entry == list.end() || (*entry)->regularCollectible != family.front()) return;
        family[place] = *entry;
    }
}

}  // namespace

void VariationsManager::init(const Json& variationsData, const Json& variationsDetailsData, const Json& raritiesArray) {
    reset();
    for (const Json& record : asArray(variationsData)) variations.push_back(std::make_shared<VariationModel>(record));
    std::ranges::stable_sort(variations, {}, &VariationModel::id);
    // Walks from the last letter to the first, so that each chance becomes its own plus those of
    // all later letters. Chances of 0.5, 0.25 and 0.125 for "a", "b" and "c" become 0.875, 0.375
    // and 0.125.
    double rarer = 0;
    for (auto letter = variations.rbegin(); letter != variations.rend(); ++letter) rarer = (*letter)->chance += rarer;

    for (const Json& record : asArray(variationsDetailsData)) {
        const VariationDetailsModel details(record);
        variationDetails.emplace(details.id, details);
    }

    // `reset` leaves the thresholds alone, and `emplace` keeps a row that is already there, so
    // without this a second `init` would go on using the old rows.
    thresholds.clear();
    for (const Json& row : asArray(raritiesArray)) thresholds.emplace(toInt(member(row, "level")), readThresholds(row));
}

void VariationsManager::reset() {
    variations.clear();
    variationDetails.clear();
}

int VariationsManager::getRandomVariationIndex() {
    return drawIndex(1);
}

int VariationsManager::getRandomRareVariationIndex() {
    return drawIndex(cumulativeChance("a"));
}

int VariationsManager::getRandomUltraRareVariationIndex() {
    return drawIndex(cumulativeChance("e"));
}

// A place past the family's end or one holding null falls back to the regular. The index must not
// be negative, which is not checked.
Ptr<Collectible> VariationsManager::memberAt(const Collectible& model, int index) {
    const CollectibleList family = getAllCollectibles(model);
    return index < std::ssize(family) && family[index] ? family[index] : family.front();
}

// The place is drawn with the thresholds of `levelInt`, but the lock is tested against
// `phoenixedLevel`. The fallback is not tested, so a model that is itself above the player's level
// can come back.
Ptr<Collectible> VariationsManager::drawUnlockedMember(const Ptr<Collectible>& model) {
    const auto drawn = memberAt(*model, getRandomVariationIndex());
    return ProfileManager::phoenixedLevel() < drawn->levelMin ? model : drawn;
}

// The regular must already be the last entry of `list`, since `takeFamilyFrom` looks for its
// variations directly behind it and knows them by `regularCollectible`.
void VariationsManager::createVariationsFor(const Ptr<WonderModel>& regular, const Json& row,
                                            const std::vector<int>& deckList, WonderList& list,
                                            const std::string& subFolderName) {
    for (const auto& variation : variations) {
        const auto* details = getVariationDetailsById(toInt(member(row, "variation_" + variation->id)));
        if (!details) {
            Logger::error(fmt::format("{} (id:{}), variation {}: no variation details found",
                                      toText(member(row, "name")), regular->kind_id(), variation->id));
            continue;
        }
        const auto wonder = make<WonderModel>(row, subFolderName);
        wonder->deckList = deckList;
        wonder->setVariation(variation);
        wonder->setVariationDetails(*details);
        wonder->regularCollectible = regular;
        list.push_back(wonder);
    }
}

// The pointer leads into the map, so it holds only until `reset` clears the details.
const VariationDetailsModel* VariationsManager::getVariationDetailsById(int id) {
    const auto found = variationDetails.find(id);
    return found == variationDetails.end() ? nullptr : &found->second;
}

CollectibleList VariationsManager::getAllCollectibles(const Collectible& model) {
    CollectibleList family(variations.size() + 1);
    family.front() = std::const_pointer_cast<Collectible>(shared(&model.regular()));
    if (dynamic_cast<const ItemModel*>(&model)) takeFamilyFrom(GiftsManager::items, family);
    if (dynamic_cast<const ChallengeModel*>(&model)) takeFamilyFrom(GiftsManager::challenges, family);
    if (dynamic_cast<const WonderModel*>(&model)) takeFamilyFrom(WondersManager::wonders, family);
    return family;
}

// A null place counts as not received, so a family with a gap is never complete.
bool VariationsManager::isFamilyComplete(const CollectibleList& family) {
    return std::ranges::all_of(family, [](const auto& entry) { return entry && entry->receivedEver() != 0; });
}

// A regular keeps its empty id even when grey, as the suffix alone would name a picture.
std::string VariationsManager::getStrokeImageIdForModel(const Collectible& model, bool grey) {
    const std::string stroke = rarityOf(model).stroke;
    return grey && !stroke.empty() ? stroke + "_grey" : stroke;
}

std::string VariationsManager::getStarImageIdForModel(const Collectible& model) {
    return rarityOf(model).star;
}

uint32_t VariationsManager::getStarColorForModel(const Collectible& model) {
    return rarityOf(model).starColor;
}

}  // namespace logic
