#pragma once

#include "logic/models/FriendModel.h"

namespace logic {

// From level 10 on, each friend who gets a gift raises the luck rate by 2.5% until 08:00, for up to ten friends.
class DailyBoostManager {
public:
    static void init();

    // Whether the friend was counted.
    static bool addToDailyBoostFriends(const Ptr<FriendModel>& recipient);
    // False for null.
    static bool isDailyBoostFriend(const Ptr<PlayerModel>& player);
    static int numberOfDailyBoostFriends();
    // 0.1 for four friends.
    static double dailyBoostPercentage();

    static inline Signal<> dailyBoostFriendsChanged;
};

}  // namespace logic
