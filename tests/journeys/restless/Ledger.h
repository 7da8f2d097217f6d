#pragma once

#include <map>

#include "support/standin/StandIn.h"

namespace test {

// Watches one account on the server, and fails the test when its save loses progress or gains a gift from nowhere.
class Ledger {
public:
    Ledger(StandIn& servers, StandIn::Account account);

    // Call these around each request that the server handles.
    void before(const HttpMessage& message);
    void after(const HttpMessage& message);

    const StandIn::Account account;

private:
    // By what is counted, such as "gift 1001 in tier 0".
    using Counts = std::map<std::string, int>;

    struct Progress {
        explicit Progress(const Json& save);

        int tier;
        int level;
        double progression;
        Counts collection;
        // By gift id, over all tiers, without the bot's.
        Counts fromFriends;
    };

    Counts waitingGifts();
    void audit();

    StandIn& servers;
    Progress acknowledged;
    Counts waitingBefore;
    // By gift id: the copies that came with the first save, and those whose requests have been deleted since.
    Counts handedOver;
};

}  // namespace test
