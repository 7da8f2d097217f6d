#pragma once

#include "logic/models/PendingGiftModel.h"

namespace logic {

// The waiting gifts of one sender and one kind, opened together.
class PendingGiftsBundle : public Object {
public:
    static constexpr auto BUNDLE_TYPE_ITEMS = "1";
    static constexpr auto BUNDLE_TYPE_CHALLENGES = "2";
    static constexpr auto BUNDLE_TYPE_PHOENIX = "3";

    explicit PendingGiftsBundle(const Ptr<PendingGiftModel>& firstGift);

    // The type of the bundle that a gift belongs in.
    static std::string typeOf(const std::string& giftId);

    // "42_1": the sender's Facebook id and the type.
    std::string id() const;
    bool isPhoenixEgg() const { return bundleType == BUNDLE_TYPE_PHOENIX; }
    bool isFromBot() const;

    // False when the request is already here; its gift is then marked valid again.
    bool addGift(const std::string& fbRequestId, const std::string& giftId, const Ptr<FriendModel>& sender,
                 const std::string& flowId, int giftReceivedIndex);
    // Same sender, same type and as many gifts, whichever they are.
    bool compare(const Ptr<PendingGiftsBundle>& other) const;

    bool invalid = false;          // Set while a poll checks which bundles still exist.
    bool isNew = true;             // No poll has run since the one that made it.
    Ptr<FriendModel> friendModel;  // The sender.
    std::string bundleType;
    std::vector<Ptr<PendingGiftModel>> gifts;
};

}  // namespace logic
