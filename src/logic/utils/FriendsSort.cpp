#include "logic/utils/FriendsSort.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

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
    sortByFirstName(FriendsManager::zindyFriends());
    return {{std::nullopt, filtered(FriendsManager::zindyFriends(), std::not_fn(&FriendModel::hidden))}};
}

std::vector<FriendGroup> FriendsSort::getNonZindyFriends() {
    const FriendList friends = FriendsManager::getNonZindyFriends();
    auto groups = groupByInitial(filtered(friends, std::not_fn(&FriendModel::isSuggested)));
    if (const FriendList suggested = filtered(friends, &FriendModel::isSuggested); !suggested.empty()) {
        groups.insert(groups.begin(), {L("invite_facebook_list"), suggested});
    }
    return groups;
}

std::vector<FriendGroup> FriendsSort::getAllFriends() {
    return groupByInitial(FriendsManager::getSearchableFriends());
}

void FriendsSort::sortByFirstName(FriendList& friends) {
    std::ranges::stable_sort(friends, {}, &FriendModel::firstname);
}

void FriendsSort::sortByLastInteraction(FriendList& friends) {
    std::ranges::stable_sort(friends, std::greater{}, &FriendModel::lastInteractionTimestamp);
}

}  // namespace logic
