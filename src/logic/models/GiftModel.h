#pragma once

#include "logic/models/Collectible.h"
#include "platform/core/Signal.h"

namespace logic {

// A collectible that a player can send to a friend, for luck and in return for gift points.
class GiftModel : public Collectible {
public:
    // The family's price in luck, which rises with every copy of any member sent in this phoenix tier.
    double costSender() const;
    // Copies of this member sent in this phoenix tier, to all friends.
    int sent() const { return _sent; }
    void setSent(int count);
    // Summed over the gift histories of all friends and bots: a gift stays when its sender stops playing.
    double receivedAtCurrentPhoenix() const override;

    double costIncreaseFactor = 0;
    double rewardSender = 0;  // Gift points.
    double costSenderBase = 0;
    // Dispatched on the family's regular.
    Signal<> costSenderChange;

protected:
    GiftModel(const Json& row, const std::string& folder);

    // The row's reward to the receiver; 0 when it has none.
    static double readRewardReceiver(const Json& row);

private:
    int _sent = 0;
};

}  // namespace logic
