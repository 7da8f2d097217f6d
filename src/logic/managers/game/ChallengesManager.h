#pragma once

#include "logic/models/ChallengeModel.h"
#include "logic/models/CollectibleTransactionModel.h"
#include "logic/models/WonderModel.h"

namespace logic {

// Queues the received challenges for play, and settles each one's result. The screen can play on after a forced
// logout, so outside a game session there is no next challenge and a result counts for nothing.
class ChallengesManager {
public:
    // Takes the configuration's "wonders", whose list it leaves sorted by minimum level.
    static void init(Json& data);
    // At the start of a game session: the queue keeps only what was sent to this player.
    static void start();
    static Ptr<WonderModel> getWonderModelById(const std::string& id);

    static void stackChallengeTransaction(const Ptr<CollectibleTransactionModel>& transaction);
    // Empties `wonChallenges`.
    static void initChallengesSequence();
    // Takes the next challenge off the queue; null when there is none.
    static Ptr<ChallengeModel> getNextChallenge();
    static bool isLastPendingChallenges();
    static void setChallengeAsWon(Ptr<ChallengeModel> challenge);
    static void setChallengeAsLost(Ptr<ChallengeModel> challenge);

    // The wonders with which challenges are played. Each has its challenge's id.
    static inline WonderList wonders;
    static inline std::vector<Ptr<ChallengeModel>> wonChallenges;
};

}  // namespace logic
