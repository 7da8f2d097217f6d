#pragma once

#include "support/Runtime.h"

namespace standin {
class Servers;
}

namespace test {

// Plugs the stand-in's handlers into a runtime: they answer its network, and its settings address them. Their
// state lies in a folder that outlives a launch. Make it before the code under test reads the settings.
//
// The hosts are sdk., game., graph., assets. and realtime.zindykiv.localhost. The servers' clock starts at the
// device's time and runs with the runtime, but does not follow `shiftWallTime`.
class StandIn {
public:
    struct Options {
        Path folder = testFolder() / "standin";
        // The sample friends and strangers, who answer each gift a minute later.
        bool samples = true;
    };

    struct Account {
        std::string facebookId;
        std::string facebookToken;
        std::string userId;
        std::string authToken;
    };

    explicit StandIn(Runtime& runtime);
    StandIn(Runtime& runtime, const Options& options);
    ~StandIn();

    // The account that the desktop signs in under that name ("Ann" or "Ann Lee"), with its SDK user, both made on
    // first use. All such accounts are Facebook friends. Each call issues further tokens.
    Account account(const std::string& name);
    // The same for a player who is nobody's friend, and whom smart match can find.
    Account stranger(const std::string& name);
    // A Facebook token of that account alone: while it has no SDK user, a login with it meets "USER_NOT_FOUND".
    std::string facebookToken(const std::string& name);
    // Adds a friend who does not play, and answers the invitation token that serves as the id.
    std::string invitable(const std::string& name);
    // Facebook answers "OAuthException" to every token issued to the account so far.
    void expireFacebookTokens(const Account& player);

    // Sends gifts as the game does, numbered on from the sender's last, and answers the ids of the requests. To or
    // from a stranger they go as smart-match gifts.
    std::vector<std::string> sendGifts(const Account& from, const Account& to, const std::string& giftId,
                                       int count = 1);
    // A request record as Facebook lists it, to be changed and planted. `data` is text, usually JSON.
    static Json requestRecord(const std::string& senderFacebookId, const std::string& data);
    // Leaves any record for the player. It is given its "id", which is answered.
    std::string plantRequest(const Account& to, const Json& record);
    // The request records that wait for that Facebook id.
    Json requestsOf(const std::string& facebookId);

    // The stored save with its "meta"; an empty object when there is none.
    Json saveOf(const Account& player);
    // Stores a save as another device would. A game that read the save earlier meets "TIMESTAMP_MISMATCH".
    void plantSave(const Account& player, const Json& save);
    // Switches the session to a second device. The running game's next save meets "WRONG_SESSION".
    void takeSession(const Account& player, const std::string& deviceId = "second-device");

    // Pushes a message on the realtime channel that client initialization names for the player.
    void publish(const Account& player, const Json& message);

    // What the servers answer, for a script that changes an answer.
    Answer serve(const HttpMessage& message);

private:
    class ServerClock;

    Runtime& runtime;
    std::unique_ptr<ServerClock> clock;
    std::unique_ptr<standin::Servers> servers;
};

}  // namespace test
