#pragma once

#include "logic/models/GiftHistoryModel.h"

namespace logic {

// All the gifts that passed between the player and one friend.
class FriendGiftsHistoryModel {
public:
    // While set, the bot's saved counts are capped at 1: old saves hold inflated ones.
    static inline bool FIX_CORRUPTED_ACCOUNT = true;

    // Appends the saved entries, merging those of one gift.
    void setGameData(const Json& entries, bool isZorod = false);
    Json getGiftsSaveModel() const;

    int receivedEver() const;
    int sentEver() const;
    int receivedAtPhoenixById(const std::string& giftId, int phoenix) const;

    // One more copy at the current tier.
    void addGiftSent(const std::string& giftId);
    void addGiftReceived(const std::string& giftId);
    void reset(bool hard);

private:
    GiftHistoryModel& entryFor(const std::string& giftId);

    std::vector<GiftHistoryModel> gifts;
};

}  // namespace logic
