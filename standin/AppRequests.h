#pragma once

#include "platform/core/Clock.h"
#include "standin/People.h"

namespace standin {

// Facebook's app requests, in which gifts travel. A sample account that plays answers each gift with its like.
class AppRequests {
public:
    static constexpr Millis SAMPLE_REPLY_DELAY = 1min;
    // Long enough for a request and its resend to stall, and for the player to try once more.
    static constexpr Millis DELETION_MEMORY = 5min;

    AppRequests(Database& database, const Clock& clock) : database(database), clock(clock) {}

    // A request of this game as Facebook lists it, without its "id".
    static Json record(const std::string& senderFacebookId, const std::string& data);

    // These three answer the id of the new request.
    std::string send(const Person& from, const Person& to, const std::string& data);
    // Writes the request's data as the game would.
    std::string sendGift(const Person& from, const Person& to, const std::string& giftId, Millis delay = 0ms);
    std::string deliver(const std::string& recipientFacebookId, const Json& record, Millis delay = 0ms);

    // The records that have arrived, oldest first.
    Json waitingFor(const std::string& facebookId);
    // False unless such a request waits for that recipient, or this very token has just deleted it: a game that lost
    // the answer asks again, and would otherwise lose the gift. Another device has another token, and is refused.
    bool remove(const std::string& recipientFacebookId, const std::string& requestId, const std::string& token);

private:
    int countGift(const Person& from, const Person& to);

    Database& database;
    const Clock& clock;
};

}  // namespace standin
