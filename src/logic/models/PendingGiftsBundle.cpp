/*
 * Groups the waiting gifts of one sender and one type. The first gift fixes both; later ones are
 * told apart by request id alone, so the caller must pick the bundle that fits their sender and
 * type.
 */
#include "logic/models/PendingGiftsBundle.h"

#include "logic/managers/game/GiftsManager.h"
#include "logic/models/FriendBotModel.h"
#include "logic/utils/Lists.h"

namespace logic {

PendingGiftsBundle::PendingGiftsBundle(const Ptr<PendingGiftModel>& firstGift)
    : friendModel(firstGift->sender), bundleType(typeOf(firstGift->id)), gifts{firstGift} {}

std::string PendingGiftsBundle::typeOf(const std::string& giftId) {
    // Other ids are typed by their first character: "105" gives "1", and an empty id gives an
    // empty type.
    return giftId == GiftsManager::PHOENIX_EGG_GIFT_ID ? BUNDLE_TYPE_PHOENIX : giftId.substr(0, 1);
}

std::string PendingGiftsBundle::id() const {
    return friendModel->fb_id + "_" + bundleType;
}

bool PendingGiftsBundle::isFromBot() const {
    return dynamic_cast<const FriendBotModel*>(friendModel.get());
}

bool PendingGiftsBundle::addGift(const std::string& fbRequestId, const std::string& giftId,
                                 const Ptr<FriendModel>& sender, const std::string& flowId, int giftReceivedIndex) {
    if (const auto known = firstWhere(gifts, [&](const auto& gift) { return gift->fbRequestId == fbRequestId; })) {
        // The request has turned up again, so its gift is kept, and no second copy is added.
        known->invalid = false;
        return false;
    }
    gifts.push_back(make<PendingGiftModel>(fbRequestId, giftId, sender, flowId, giftReceivedIndex));
    return true;
}

bool PendingGiftsBundle::compare(const Ptr<PendingGiftsBundle>& other) const {
    // Senders are compared as objects, not by their Facebook id.
    return other && other->friendModel == friendModel && other->bundleType == bundleType &&
           other->gifts.size() == gifts.size();
}

}  // namespace logic
