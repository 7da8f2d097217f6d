#pragma once

#include "kivsdk/utils/func/Future.h"
#include "logic/models/FriendModel.h"

namespace logic {

// The player's friends: loaded from Facebook and refreshed, met through smart match, or known from the saved game.
class FriendsManager {
public:
    static void init();
    // The first load. It succeeds once the friends who play are linked to their SDK users, at once if they are.
    static Future<> initFriends();
    static void activate();
    static void deactivate();
    static void reset();

    static void getPermissions();
    // Loads the friends, then the invitable friends, then links the SDK users.
    static void getFacebookFriends();
    // Merges the friend records of the saved game.
    static void setFriendsGameData(const Json& records);
    static void addSmartMatchFriend(const Ptr<FriendModel>& stranger);
    // Resets the gift history of every friend and bot. The hard form also drops the friends.
    static void resetHistory(bool hard = false);

    // A friend or a bot; null when there is none.
    static Ptr<FriendModel> getFriendByFacebookId(const std::string& facebookId);
    // The friend of that display name; else the first whose name contains the text or is contained in it.
    static Ptr<FriendModel> getFriendByName(const std::string& name);
    static Ptr<FriendModel> getInvitableFriendByName(const std::string& name);

    // The friends and bots who play.
    static FriendList& zindyFriends();
    static void updateZindyFriends();
    // The friends and bots with a gift sent or received, and the smart matches; the most recent first.
    static FriendList getActiveFriends(bool includeHidden = false);
    // The home screen's list.
    static FriendList getZindyFriendsByInteractionDescending();
    static FriendList getNonZindyFriends();
    static FriendList getSearchableFriends();

    // Friends with a gift either way; both ways; both ways and an item received within a day.
    static int getPvpCount();
    static int getPvpCountPaired();
    static int getPvpCountActive();

    // In the order added, without the bots.
    static inline FriendList allFriends;
    // The hidden friend who brings the phoenix egg.
    static inline Ptr<FriendModel> mysteriousFriend;
    static inline bool FRIENDS_LIST_GRANTED = false;

    static inline Signal<> friendsChange;
};

}  // namespace logic
