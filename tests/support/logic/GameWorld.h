#pragma once

#include "logic/models/FriendModel.h"
#include "support/Runtime.h"
#include "support/standin/StandIn.h"

namespace test {

// Everything around the game: a phone with the desktop's extensions, and the stand-in's servers. It has no shell
// and starts nothing; `Game` adds a fake shell, and the journeys add the real one.
class GameWorld : public Runtime {
public:
    struct Options {
        // Whom Facebook signs in.
        std::string account = "Ann Lee";
        // The stand-in's sample friends and strangers, who answer each gift a minute later.
        bool samples = false;
        Runtime::Options runtime;
    };

    GameWorld();
    explicit GameWorld(const Options& options);

    // From the next login on, Facebook signs in this account, which becomes `me`.
    void useAccount(const std::string& name);
    // Without a network every request fails, and the device knows it.
    void setOnline(bool online);
    // Sends the app to the background for that long, then brings it back.
    void goAwayFor(Millis time);

    // Stores a save for `me`: a player at level 1 who has seen the tutorial, changed by `fields`.
    void plantSave(const Json& fields);
    // A saved friend's record with one history entry, whose counts are given by tier: "2,1".
    static Json friendRecord(const std::string& facebookId, const std::string& name, const std::string& giftId,
                             const std::string& received, const std::string& sent = "0");
    // What the server holds for `me` once no save is in flight.
    Json serverSave();
    // Saves now, and answers the same.
    Json saveNow();

    // The game's model of that account. Throws when it has none.
    static Ptr<logic::FriendModel> friendOf(const StandIn::Account& account);

    StandIn servers;
    StandIn::Account me;
};

}  // namespace test
