#pragma once

#include "logic/Prelude.h"

namespace logic {

// Reads the player's Facebook app requests every 15 s, and keeps the pending bundles in step with them: a gift
// waits exactly as long as Facebook still lists its request.
class GiftPoll {
public:
    // Restarts the timer, and polls now unless a poll is in flight.
    static void start();
    static void stop();
    // Drops the answer of the poll in flight, if any, since it may be out of date.
    static void discardAnswerInFlight();
    // Stops, and forgets the poll in flight.
    static void reset();
};

}  // namespace logic
