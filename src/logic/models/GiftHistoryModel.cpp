#include "logic/models/GiftHistoryModel.h"

#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "platform/core/Numbers.h"

namespace logic {

namespace {

// A sent count above the limit can only be corrupt. It is replaced by one that is easy to recognise.
constexpr int SENT_LIMIT = 50'000;
constexpr int SENT_REPAIRED = 123;

}  // namespace

void GiftHistoryModel::load(const TierCounts& savedReceived, const TierCounts& savedSent) {
    for (int tier = 0; tier < std::ssize(_received); ++tier) {
        storeReceived(tier, std::max(0, savedReceived[tier]));
        storeSent(tier, std::max(0, savedSent[tier]));
    }
    const auto gift = GiftsManager::getGiftById(giftId);
    if (!gift) return;
    gift->setSent(gift->sent() + _sent[ProfileManager::phoenix()]);
    if (std::ranges::max(_received) > 0) gift->setHasBeenOwnedAtLeastOnce(true);
}

// Written for each gift of each friend at every save, so its fields go straight into their places.
Json GiftHistoryModel::getSaveObject() const {
    Json entry = Json::object();
    auto& fields = entry.get_ref<Json::object_t&>();
    fields.reserve(3);
    fields.emplace_back("id", giftId);
    fields.emplace_back("sent", writeTierCounts(_sent));
    fields.emplace_back("received", writeTierCounts(_received));
    return entry;
}

void GiftHistoryModel::storeReceived(int tier, int count) {
    const int before = std::exchange(_received[tier], count);
    const auto gift = GiftsManager::getGiftById(giftId);
    if (!gift) return;
    if (count > 0 && tier <= ProfileManager::phoenix()) gift->setHasBeenOwnedAtLeastOnce(true);
    gift->addReceivedEver(count - before);
}

void GiftHistoryModel::storeSent(int tier, int count) {
    // A family that is still locked cannot have been sent in this tier. The regular's level decides, since a
    // variation's counts in phoenixed levels.
    const auto gift = GiftsManager::getGiftById(giftId);
    if (gift && tier == ProfileManager::phoenix() && gift->regularLevelMin() > ProfileManager::levelInt()) return;
    _sent[tier] = count > SENT_LIMIT ? SENT_REPAIRED : count;
}

void GiftHistoryModel::reset(bool hard) {
    const auto gift = GiftsManager::getGiftById(giftId);
    if (!gift) return;
    gift->setSent(0);
    gift->resetReceivedEver();
    if (hard) _received = _sent = {};
}

}  // namespace logic
