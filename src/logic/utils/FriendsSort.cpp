/*
 * Filters the lists of FriendsManager and cuts them into sections for display. The sections by
 * initial depend on the order in which the friends arrive, since grouping does not sort.
 */
#include "logic/utils/FriendsSort.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

// Names are ordered as UTF-16 text, where a character above U+FFFF sorts before U+E000 to U+FFFF, unlike in UTF-8.
std::u16string utf16(std::string_view text) {
    constexpr char32_t FIRST_BEYOND_BMP = 0x10000;
    std::u16string units;
    for (char32_t character : text::decode(text)) {
        if (character < FIRST_BEYOND_BMP) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            // Splits the remaining 20 bits into two surrogates: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            character -= FIRST_BEYOND_BMP;
            units.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
        }
    }
    return units;
}

// Compares only with the last group, so friends with the same initial must be neighbours: A, B, A
// would give three groups.
std::vector<FriendGroup> groupByInitial(const FriendList& sorted) {
    std::vector<FriendGroup> groups;
    for (const auto& person : sorted) {
        const std::string initial = text::substring(person->displayName(), 0, 1);
        if (groups.empty() || groups.back().header != initial) groups.push_back({initial, {}});
        groups.back().children.push_back(person);
    }
    return groups;
}

}  // namespace

std::vector<FriendGroup> FriendsSort::getZindyFriends() {
    // Sorts the manager's list in place, so the filter below already sees the new order.
    sortByFirstName(FriendsManager::zindyFriends());
    return {{std::nullopt, filtered(FriendsManager::zindyFriends(), std::not_fn(&FriendModel::hidden))}};
}

std::vector<FriendGroup> FriendsSort::getNonZindyFriends() {
    const FriendList friends = FriendsManager::getNonZindyFriends();
    auto groups = groupByInitial(filtered(friends, std::not_fn(&FriendModel::isSuggested)));
    if (const FriendList suggested = filtered(friends, &FriendModel::isSuggested); !suggested.empty()) {
        // The suggested friends were left out of the groups above, so nobody is listed twice.
        groups.insert(groups.begin(), {L("invite_facebook_list"), suggested});
    }
    return groups;
}

std::vector<FriendGroup> FriendsSort::getAllFriends() {
    return groupByInitial(FriendsManager::getSearchableFriends());
}

void FriendsSort::sortByFirstName(FriendList& friends) {
    std::vector<std::pair<std::u16string, Ptr<FriendModel>>> keyed;
    keyed.reserve(friends.size());
    // Each key is made once instead of at every comparison. The pointers are moved out here and
    // moved back in sorted order below.
    for (auto& person : friends) keyed.emplace_back(utf16(person->firstname), std::move(person));
    std::ranges::stable_sort(keyed, {}, &decltype(keyed)::value_type::first);
    std::ranges::transform(keyed, friends.begin(), [](auto& entry) { return std::move(entry.second); });
}

void FriendsSort::sortByLastInteraction(FriendList& friends) {
    // Stable, so friends with equal timestamps keep their order.
    std::ranges::stable_sort(friends, std::greater{}, &FriendModel::lastInteractionTimestamp);
}

}  // namespace logic
