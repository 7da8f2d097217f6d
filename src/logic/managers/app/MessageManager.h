#pragma once

#include <string>

#include "logic/Prelude.h"

namespace logic {

// Invites friends to the game by Messenger or SMS, and opens the conversation with a friend.
class MessageManager {
public:
    static bool messengerSupported();
    static bool smsSupported();

    // Each first asks the server for a short, tracked link to the game, and does nothing without one.
    static void displayMessengerApp();
    static void displaySMSApp();
    // By Messenger, else by SMS, else not at all.
    static void sendMessageToAnyFriend();

    // In the messaging app, else in the Facebook app, else on the web.
    static void sendMessageToAFacebookFriend(const std::string& fb_id);
};

}  // namespace logic
