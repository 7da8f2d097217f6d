#pragma once

#include "logic/models/TierCounts.h"
#include "platform/core/Json.h"

namespace logic {

// The copies of one gift that passed between the player and one friend, by phoenix tier. Storing a count also
// moves the counters of the catalogue's gift.
class GiftHistoryModel {
public:
    explicit GiftHistoryModel(std::string giftId) : giftId(std::move(giftId)) {}

    // Takes saved counts.
    void load(const TierCounts& savedReceived, const TierCounts& savedSent);
    Json getSaveObject() const;

    const TierCounts& received() const { return _received; }
    const TierCounts& sent() const { return _sent; }
    void storeReceived(int tier, int count);
    void storeSent(int tier, int count);
    // Clears the catalogue's counters for the gift and, if hard, these counts too.
    void reset(bool hard);

    std::string giftId;

private:
    TierCounts _received{};
    TierCounts _sent{};
};

}  // namespace logic
