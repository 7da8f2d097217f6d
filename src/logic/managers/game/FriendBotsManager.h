#pragma once

#include "logic/models/FriendBotModel.h"

namespace logic {

// Builds the bot friends, offers Zorod's due gifts, and runs its story: working, breaking, broken, repaired.
class FriendBotsManager {
public:
    static void init();
    // A new player starts with one gift sent to Zorod and one received.
    static void initZorod();
    static void sendInitialGift();
    static void receiveInitialGift();

    static void activate();
    static void deactivate();
    static void reset();

    static Ptr<FriendBotModel> zorodModel();
    static std::vector<Ptr<FriendBotModel>> getFriendBots();
    static Ptr<FriendBotModel> getFriendBotByFacebookId(const std::string& facebookId);

    // Zorod starts breaking exactly four levels after its last repair, and breaks from five on.
    static void checkZorodBreakingState();
    static void checkZorodBrokenState();
    static void repairZorod();

    static inline Signal<> zorodStateChange;
};

}  // namespace logic
