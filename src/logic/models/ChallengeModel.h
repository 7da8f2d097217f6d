#pragma once

#include "logic/models/GiftModel.h"

namespace logic {

class FriendModel;
class WonderModel;

// A gift that the receiver plays as a wonder, to win or lose luck.
class ChallengeModel : public GiftModel {
public:
    explicit ChallengeModel(const Json& row);

    // The luck at stake, at the player's rate of this moment.
    double rewardLuck() const;

    Ptr<FriendModel> sender;       // Of the copy being opened.
    Ptr<WonderModel> wonderModel;  // Set when a copy is first queued.
    int difficulty = 0;

private:
    double rewardFactor = 0;
};

}  // namespace logic
