#pragma once

#include "logic/models/Collectible.h"
#include "logic/models/TierCounts.h"
#include "logic/models/WonderAnimationModel.h"

namespace logic {

// A short catch-it game and, once caught, a collectible. A challenge is played with one too.
class WonderModel : public Collectible {
public:
    explicit WonderModel(const Json& row, const std::string& folder = "wonders");
    void init() override;

    // The luck that a catch pays at this moment.
    virtual double catchedReward() const;
    void setVariation(const Ptr<VariationModel>& variation) override;
    // "{ 12b , Comet b } "
    std::string toString() const;

    // The catches at each phoenix tier.
    const TierCounts& getHistory() const { return history; }
    // Takes saved counts, which add to the copies ever received.
    void setHistory(const std::vector<std::string>& counts);
    void resetHistory() { history = {}; }

    double receivedAtCurrentPhoenix() const override;
    void setReceivedAtCurrentPhoenix(double count) override;
    bool hasBeenOwnedAtLeastOnce() const override;

    int lps_factor = 0;  // The reward, in seconds of production.
    int next_delay = 0;  // Seconds to wait for this wonder when it heads the deck.
    WonderAnimationModel animationModel;
    bool scheduledOnly = false;
    bool isChallenge = false;
    std::vector<int> deckList;  // The family's copies in the deck, by level.

private:
    TierCounts history{};
};

using WonderList = std::vector<Ptr<WonderModel>>;

}  // namespace logic
