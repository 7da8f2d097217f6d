#pragma once

#include "journeys/restless/Ledger.h"
#include "journeys/restless/Weather.h"
#include "support/ui/Player.h"

namespace test {

// Plays without a plan, on a bad network, with two accounts. Everything follows from the seed, and with
// ZINDYKIV_LOG=1 each deed shows in the game's log.
class RestlessPlayer : public Player {
public:
    explicit RestlessPlayer(uint64_t seed);

    // Launches the game and does that much at random. Time in the background comes on top.
    void fidgetFor(Millis time);
    // Ends the faults, and touches until nothing lies between the finger and the home screen.
    void findTheWayHome();
    // From home: the big button pays, saves arrive, gifts come in, wonders are dealt and the shop opens.
    void expectAllToWork();

private:
    SavedGame someSave();
    Answer serve(HttpMessage message);
    void note(const std::string& deed);
    void linger(Millis time);

    Point somewhere();
    bool canTouch(const DisplayObject& view);
    template <class T>
    std::optional<Point> someReachable();
    void touch(Point position);

    void tapAButton();
    void tapAnything();
    void tapAnywhere();
    void tapTwice();
    void tapWithTwoFingers();
    void dragAround();
    void chaseWonder();
    void typeSomething();
    void watch();
    void goAway();
    void changeTheClock();
    void turnTheWeather();
    void receiveGifts();
    void loseTheSession();

    bool isAtHome();
    void stepTowardsHome();
    void insist(const std::string& what, const std::function<bool()>& done, const std::function<void()>& atHome);
    void expectTheBigButtonToPay();
    void expectASave();
    void expectANewGift();
    void expectTheShopToOpen();
    const StandIn::Account& signedIn() const;

    Dice dice;
    Weather weather;
    std::vector<Ledger> ledgers;
    std::vector<StandIn::Account> senders;
    Millis timeAway{0};
};

}  // namespace test
