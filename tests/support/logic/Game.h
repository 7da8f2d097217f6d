#pragma once

#include "logic/models/PendingGiftsBundle.h"
#include "support/logic/FakeShell.h"
#include "support/logic/GameWorld.h"

namespace test {

// The whole game without a screen, brought up by the real start-up chain. One for each process: to restart, make
// one in each of two `inOwnProcess` calls. A step that does not get where it should throws, and so fails the test.
class Game : public GameWorld {
public:
    using GameWorld::GameWorld;

    // Runs the chain until it shows a screen or an alert.
    void launch();
    // Presses the login button, and runs until the home screen or an alert shows.
    void logIn();
    // Launches, logs in if the device knows no player, and lets the session's first requests end.
    void start();
    // The same from a planted save.
    void startWith(const Json& saveFields);
    // Logs out, then in as that account.
    void switchTo(const std::string& account);

    // The big button.
    void tap(int times = 1);
    // Sends a member of the gift's family, and runs until the send has ended. Answers whether it succeeded.
    bool send(const std::string& giftId, const Ptr<logic::FriendModel>& recipient);
    // Polls Facebook for gifts, and runs until the answer is in.
    void poll();
    // The first pending bundle from that sender; null when there is none.
    static Ptr<logic::PendingGiftsBundle> bundleFrom(const std::string& facebookId);
    // Opens that bundle, and runs until the opening has ended. Answers whether it completed.
    bool openBundleFrom(const std::string& facebookId);
    // Runs until a wonder is on screen.
    Ptr<logic::WonderModel> waitForWonder();
    // Does what the goal card does when its button is pressed.
    static void claimGoal();

    void waitUntil(const std::string& what, const std::function<bool()>& condition, Millis limit = 60s);

    FakeShell shell;
};

class GameTest : public testing::Test, public Game {};

}  // namespace test
