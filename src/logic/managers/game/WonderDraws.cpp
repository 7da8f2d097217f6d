/*
 * Draws lists of wonders from the regulars in the catalogue, and lets `VariationsManager` decide
 * which member of the family each card becomes. The deck follows the copies set for the level, a
 * pack picks at random among families within reach, and the scheduled wonder is the first unlocked
 * one in a shuffled list. Nothing is kept between calls, so the catalogue and the player's level
 * must be loaded first.
 */
#include "logic/managers/game/WonderDraws.h"

#include "logic/managers/app/Logger.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/Lists.h"
#include "logic/utils/Rndm.h"
#include "platform/core/Random.h"

namespace logic {

namespace {

// A pack may hold wonders that unlock this many levels later.
constexpr int PACK_LEVEL_REACH = 10;

// Swaps a random unplaced entry into the last unplaced position, then shortens the unplaced part
// by one. The list is taken by value, so the caller's order stays as it was.
WonderList shuffled(WonderList list) {
    for (size_t unplaced = list.size(); unplaced > 0; --unplaced) {
        std::swap(list[Rndm::instance().integer(static_cast<double>(unplaced))], list[unplaced - 1]);
    }
    return list;
}

// Levels count from 1. With a deck list of 2, 1, level 2 gives 1 copy and level 3, past the end,
// gives none.
int copiesInDeck(const WonderModel& regular, int level) {
    return level >= 1 && level <= std::ssize(regular.deckList) ? regular.deckList[level - 1] : 0;
}

}  // namespace

WonderList WonderDraws::deck() {
    const int level = ProfileManager::levelInt();
    WonderList cards;
    for (const auto& regular : WondersManager::getRegularWonders()) {
        for (int copy = 0; copy < copiesInDeck(*regular, level); ++copy) {
            // Each copy is drawn anew, so two copies of one family can become different members.
            const auto& card = cards.emplace_back(VariationsManager::drawMember(regular));
            if (card->isDefault() && card->levelMin > level) {
                Logger::warn(card->name +
                             " with inconsistent Minimum Level and Deck value has been added to the events queue! "
                             "Check related XLS spreadsheets.");
            }
        }
    }
    return shuffled(std::move(cards));
}

WonderList WonderDraws::pack(int total, int forcedRare, int forcedUltraRare) {
    const WonderList candidates = filtered(WondersManager::getRegularWonders(), [](const auto& regular) {
        return regular->levelMin <= ProfileManager::phoenixedLevel() + PACK_LEVEL_REACH;
    });
    // Picking from an empty list would read outside it, so this has to come before `anyCandidate`
    // is used.
    if (candidates.empty()) return {};
    const auto anyCandidate = [&] { return candidates[randomIndex(static_cast<int>(candidates.size()))]; };

    WonderList cards;
    // Forced cards skip the level test of `drawMember`. They are added in full even beyond
    // `total`: a total of 3 with 2 and 2 forced gives 4 cards.
    const auto addForced = [&](int count, int (*drawIndex)()) {
        for (; count > 0; --count) {
            const auto card = VariationsManager::memberAt(*anyCandidate(), drawIndex());
            cards.push_back(std::static_pointer_cast<WonderModel>(card));
        }
    };
    addForced(forcedUltraRare, VariationsManager::getRandomUltraRareVariationIndex);
    addForced(forcedRare, VariationsManager::getRandomRareVariationIndex);
    while (std::ssize(cards) < total) cards.push_back(VariationsManager::drawMember(anyCandidate()));
    return shuffled(std::move(cards));
}

Ptr<WonderModel> WonderDraws::scheduledWonder() {
    WonderList candidates = shuffled(filtered(WondersManager::getRegularWonders(), &WonderModel::scheduledOnly));
    for (; !candidates.empty(); candidates.pop_back()) {
        const auto wonder = VariationsManager::drawMember(candidates.back());
        // `drawMember` can hand back a regular that is still locked, so the level is tested again
        // before the next family is tried.
        if (wonder->levelMin <= ProfileManager::phoenixedLevel()) return wonder;
    }
    return nullptr;
}

}  // namespace logic
