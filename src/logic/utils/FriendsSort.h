#pragma once

#include <optional>

#include "logic/models/FriendModel.h"

namespace logic {

// One section of a friend list on screen.
struct FriendGroup {
    std::optional<std::string> header;
    FriendList children;
};

// Turns the friend lists into the sections that the screens show.
class FriendsSort {
public:
    // One group without header: the friends who play.
    static std::vector<FriendGroup> getZindyFriends();
    // The suggested friends, if any, then the other friends who do not play, by initial.
    static std::vector<FriendGroup> getNonZindyFriends();
    // Every searchable friend, by initial.
    static std::vector<FriendGroup> getAllFriends();

    static void sortByFirstName(FriendList& friends);
    // The most recent first.
    static void sortByLastInteraction(FriendList& friends);
};

}  // namespace logic
