/*
 * Keeps one entry per gift id with its sent and received counts for each phoenix tier, and answers
 * totals by adding them up. Saved entries are first merged as text, then parsed, capped if need be
 * and loaded into GiftHistoryModel, which also updates the shared gift's own totals. Later gifts
 * go through entryFor, which finds or creates the entry, and are counted at the player's current
 * tier.
 */
#include "logic/models/FriendGiftsHistoryModel.h"

#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

// An entry as the saved game holds it, with its counts still joined by commas.
struct SavedEntry {
    std::string id;
    std::string received;
    std::string sent;
};

// Element by element, over as many as `kept` has.
std::string addCounts(const std::string& kept, const std::string& added) {
    // "1,0,2" plus "3,1" gives "4,1,2"; terms beyond the length of `kept` are dropped.
    auto sums = text::split(kept, ",");
    const auto terms = text::split(added, ",");
    // Each count is cut to an int but added as 64 bits, so the sum of two cannot overflow.
    const auto read = [](const std::string& count) -> int64_t { return truncateToInt(textToNumber(count)); };
    for (size_t index = 0; index < sums.size(); ++index) {
        sums[index] = std::to_string(read(sums[index]) + (index < terms.size() ? read(terms[index]) : 0));
    }
    return text::join(sums, ",");
}

std::vector<SavedEntry> mergeDuplicates(const Json& entries) {
    std::vector<SavedEntry> merged;
    for (const Json& saved : asArray(entries)) {
        const SavedEntry entry{toText(member(saved, "id")), toText(member(saved, "received")),
                               toText(member(saved, "sent"))};
        // Lookups by id stop at the first match, so a second entry for the same gift would never
        // be found by them. The merged one keeps the place of the first.
        if (const auto kept = std::ranges::find(merged, entry.id, &SavedEntry::id); kept != merged.end()) {
            kept->received = addCounts(kept->received, entry.received);
            kept->sent = addCounts(kept->sent, entry.sent);
        } else {
            merged.push_back(entry);
        }
    }
    return merged;
}

TierCounts readCounts(const std::string& joined, bool capAtOne) {
    TierCounts counts = readTierCounts(text::split(joined, ","));
    if (capAtOne) {
        // Capping follows merging, so two saved entries of 1 add up to 2 and still end as 1.
        for (int& count : counts) count = std::min(count, 1);
    }
    return counts;
}

int oneMore(int count) {
    // Adding in double avoids signed overflow at the largest int.
    return truncateToInt(count + 1.0);
}

}  // namespace

void FriendGiftsHistoryModel::setGameData(const Json& entries, bool isZorod) {
    const bool capAtOne = isZorod && FIX_CORRUPTED_ACCOUNT;
    for (const auto& [id, received, sent] : mergeDuplicates(entries)) {
        // An entry that lacks its id or either list of counts is skipped whole.
        if (id.empty() || received.empty() || sent.empty()) continue;
        gifts.emplace_back(id).load(readCounts(received, capAtOne), readCounts(sent, capAtOne));
    }
}

Json FriendGiftsHistoryModel::getGiftsSaveModel() const {
    Json entries = Json::array();
    for (const auto& gift : gifts) entries.push_back(gift.getSaveObject());
    return entries;
}

int FriendGiftsHistoryModel::receivedEver() const {
    return truncateToInt(sumOf(gifts, [](const auto& gift) { return sumOf(gift.received(), std::identity{}); }));
}

int FriendGiftsHistoryModel::sentEver() const {
    return truncateToInt(sumOf(gifts, [](const auto& gift) { return sumOf(gift.sent(), std::identity{}); }));
}

int FriendGiftsHistoryModel::receivedAtPhoenixById(const std::string& giftId, int phoenix) const {
    const auto entry = std::ranges::find(gifts, giftId, &GiftHistoryModel::giftId);
    // A gift without an entry gives 0, and none is created for it.
    return entry == gifts.end() ? 0 : entry->received().at(phoenix);
}

void FriendGiftsHistoryModel::addGiftSent(const std::string& giftId) {
    const int tier = ProfileManager::phoenix();
    auto& entry = entryFor(giftId);
    // storeSent may leave the count as it was, when the gift's regular level is above the
    // player's. The entry exists even then, with its old count.
    entry.storeSent(tier, oneMore(entry.sent()[tier]));
}

void FriendGiftsHistoryModel::addGiftReceived(const std::string& giftId) {
    const int tier = ProfileManager::phoenix();
    auto& entry = entryFor(giftId);
    entry.storeReceived(tier, oneMore(entry.received()[tier]));
}

void FriendGiftsHistoryModel::reset(bool hard) {
    // Entries stay in the list even after a hard reset; only their counts are cleared.
    for (auto& gift : gifts) gift.reset(hard);
}

// The reference holds only until the next new entry, which may move the vector's contents.
GiftHistoryModel& FriendGiftsHistoryModel::entryFor(const std::string& giftId) {
    const auto entry = std::ranges::find(gifts, giftId, &GiftHistoryModel::giftId);
    return entry == gifts.end() ? gifts.emplace_back(giftId) : *entry;
}

}  // namespace logic
