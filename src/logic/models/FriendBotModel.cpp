/*
 * Runs a friend played by the game on two lists of timed gifts, passive ones and replies.
 * updatePassiveGifts extends the first list and addGiftSent the second; getPendingBundle numbers
 * the entries that have come due and turns them into a bundle, and setGiftsAsOpened finds them
 * again by those numbers. A new passive gift can therefore be offered only after
 * updatePassiveGifts has scheduled it. Timestamps are UTC milliseconds, while intervals and reply
 * delays are seconds. Level and phoenix tier are read from ProfileManager at each call.
 */
#include "logic/models/FriendBotModel.h"

#include <cmath>

#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/Lists.h"
#include "logic/utils/Rndm.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

UtcMillis orNow(UtcMillis time) {
    return time != 0 ? time : DateTimeUtils::getNowUTCMilliseconds();
}

UtcMillis secondsAfter(UtcMillis time, double seconds) {
    return truncateToInt64(roundHalfUp(static_cast<double>(time) + seconds * 1000));
}

// The best item of that level or of one of the two below.
Ptr<GiftModel> itemNearLevel(int level) {
    // The floor of 1 matters at levels 1 and 2, where taking off up to two would give 0 or less.
    return GiftsManager::getBestGiftAtLevel(std::max(1, level - Rndm::instance().integer(3)));
}

// An id that does not lead to an item falls back to a random item near the player's level. This
// runs when a gift is offered, not when it is scheduled, so the level at that moment counts.
Ptr<GiftModel> chooseGift(const std::string& kindId) {
    if (const auto item = std::dynamic_pointer_cast<ItemModel>(GiftsManager::getGiftById(kindId))) {
        return GiftsManager::randomizeGiftVariation(item);
    }
    return itemNearLevel(ProfileManager::levelInt());
}

}  // namespace

FriendBotModel::FriendBotModel(const Json& botData)
    : FriendModel(botData), hiddenByData(truthy(member(botData, "hidden"))) {
    // A friend record marked hidden is the mysterious friend's; a bot that the data hides is still a bot.
    isMysterious = false;
    readBehaviour(member(member(botData, "behaviors"), "gift_send"));
}

void FriendBotModel::init() {
    // The tier is the player's own and is not stored here, so listeners of the bot learn of a
    // change only through this forwarding.
    ProfileManager::phoenixChange.add(this, [this] { phoenixChange.dispatch(); });
}

void FriendBotModel::readBehaviour(const Json& giftSend) {
    const Json& passive = member(giftSend, "passive");
    for (const Json& interval : asArray(member(passive, "intervals"))) passiveIntervals.push_back(toNumber(interval));
    passiveRepeat = truthy(member(passive, "repeat"));

    const Json& active = member(giftSend, "active");
    // With nothing set, the multiplier and base of 1 and the infinite cap make each reply come
    // after one second.
    const auto read = [&](const char* key, double whenUnset) {
        return truthy(member(active, key)) ? toNumber(member(active, key)) : whenUnset;
    };
    replyTime = {.multiplier = read("multiplier", 1), .base = read("base", 1), .max = read("max", INFINITY)};
}

int FriendBotModel::levelInt() const {
    return ProfileManager::levelInt();
}

int FriendBotModel::phoenix() const {
    return ProfileManager::phoenix();
}

int FriendBotModel::phoenixedLevel() const {
    return ProfileManager::phoenixedLevel();
}

std::string FriendBotModel::pictureAssetName() const {
    // Breaking wins when both flags are set.
    if (isBreaking) return "zorod_picture_breaking";
    return isBroken ? "zorod_picture_broken" : "zorod_picture_working";
}

void FriendBotModel::setGameData(const Json& record) {
    FriendModel::setGameData(record);
    passiveGifts = readSchedule(member(record, "passiveGifts"));
    activeGifts = readSchedule(member(record, "activeGifts"));
}

Json FriendBotModel::getSaveObject() const {
    Json record = FriendModel::getSaveObject();
    record["passiveGifts"] = writeSchedule(passiveGifts);
    record["activeGifts"] = writeSchedule(activeGifts);
    return record;
}

FriendBotModel::Schedule FriendBotModel::readSchedule(const Json& saved) {
    Schedule schedule;
    for (const Json& entry : asArray(saved)) {
        if (!entry.is_object()) continue;
        schedule.push_back({.timestamp = truncateToInt64(toNumber(member(entry, "timestamp"))),
                            .kindId = toText(member(entry, "kindId")),
                            .opened = truthy(member(entry, "opened")),
                            .giftReceivedIndex = toInt(member(entry, "giftReceivedIndex"))});
    }
    return schedule;
}

Json FriendBotModel::writeSchedule(const Schedule& schedule) {
    Json saved = Json::array();
    for (const auto& gift : schedule) {
        // An empty kind id and an index of 0 are left out, being the defaults of a ScheduledGift.
        Json entry = {{"timestamp", gift.timestamp}, {"opened", gift.opened}};
        if (!gift.kindId.empty()) entry["kindId"] = gift.kindId;
        if (gift.giftReceivedIndex != 0) entry["giftReceivedIndex"] = gift.giftReceivedIndex;
        saved.push_back(std::move(entry));
    }
    return saved;
}

// The passive gifts, then the replies.
std::vector<FriendBotModel::ScheduledGift*> FriendBotModel::scheduledGifts() {
    // The pointers lead into the two vectors, so they must not be used after a gift is added or
    // the schedules are cleared.
    std::vector<ScheduledGift*> all;
    for (auto* schedule : {&passiveGifts, &activeGifts}) {
        for (auto& gift : *schedule) all.push_back(&gift);
    }
    return all;
}

void FriendBotModel::addGiftSent(const GiftModel& gift) {
    // The very first gift is the game's own, and has had its answer.
    if (sent() > 0) scheduleReply(gift);
    FriendModel::addGiftSent(gift);
}

void FriendBotModel::scheduleReply(const GiftModel& gift) {
    // The gift being answered is not counted yet, as addGiftSent calls this before the base class
    // records it. With multiplier 60, base 2 and max 1000, the second gift is answered after 60 x
    // 2 = 120 seconds and the sixth after 1000 instead of 1920.
    const double delay = std::min(replyTime.multiplier * std::pow(replyTime.base, sent()), replyTime.max);
    const bool isChallenge = dynamic_cast<const ChallengeModel*>(&gift);
    // A challenge is answered with an item near the challenge's own level, anything else with a
    // gift of the same kind.
    activeGifts.push_back({.timestamp = secondsAfter(DateTimeUtils::getNowUTCMilliseconds(), delay),
                           .kindId = isChallenge ? itemNearLevel(gift.regularLevelMin())->id() : gift.kind_id()});
}

void FriendBotModel::updatePassiveGifts(UtcMillis nowMs) {
    const UtcMillis now = orNow(nowMs);
    // Nothing is added while the last passive gift is still ahead. The check for empty intervals
    // also keeps the size() - 1 below from wrapping around.
    if (passiveIntervals.empty() || (!passiveGifts.empty() && passiveGifts.back().timestamp > now)) return;

    // The number of gifts scheduled so far is the position of the next interval. With three
    // intervals and five gifts, a repeating schedule stays on position 2, while the other kind
    // starts at 5 and adds nothing more.
    const size_t first =
        passiveRepeat ? std::min(passiveGifts.size(), passiveIntervals.size() - 1) : passiveGifts.size();
    // The first position counts from now: at the start, and for every gift of a schedule that repeats one interval.
    UtcMillis due = first == 0 ? now : passiveGifts.back().timestamp;
    // The next gift is scheduled in any case; those missed while the app was closed are caught up with it.
    for (size_t position = first; position < passiveIntervals.size(); ++position) {
        due = secondsAfter(due, passiveIntervals[position]);
        // Take four intervals of 60 seconds and one gift at T. A call at T+150 adds T+60 and T+120
        // and stops at T+180, which the next call adds as its first.
        if (position > first && due > now) break;
        passiveGifts.push_back({.timestamp = due});
    }
}

Ptr<PendingGiftsBundle> FriendBotModel::getPendingBundle(UtcMillis nowMs) {
    const UtcMillis now = orNow(nowMs);
    const auto scheduled = scheduledGifts();
    if (scheduled.empty()) return nullptr;
    auto due = filtered(scheduled, [now](const auto* gift) { return !gift->opened && gift->timestamp <= now; });
    // Indexes are handed out in order of time; at equal times a passive gift stays ahead of a
    // reply.
    std::ranges::stable_sort(due, {}, &ScheduledGift::timestamp);

    Ptr<PendingGiftsBundle> bundle;
    // Counting starts from the highest index received, which is not changed here, so offering the
    // same gifts again gives them the same numbers. With 7 received, two due gifts become fbReq_8
    // and fbReq_9.
    int index = maxGiftReceivedIndex;
    for (auto* entry : due) {
        // The entry remembers its index because setGiftsAsOpened has no other link from a bundle
        // back to the schedule.
        entry->giftReceivedIndex = index = truncateToInt(index + 1.0);
        const auto gift =
            make<PendingGiftModel>("fbReq_" + std::to_string(index), chooseGift(entry->kindId)->id(), shared(this),
                                   TrackingManager::createGiftFlowId(*this, *ProfileManager::meModel, index), index);
        if (bundle) {
            bundle->gifts.push_back(gift);
        } else {
            bundle = make<PendingGiftsBundle>(gift);
        }
    }
    // The gifts are drawn anew each time, so the bundle on screen is replaced only when their number changes.
    return std::exchange(lastOfferedCount, due.size()) == due.size() ? nullptr : bundle;
}

void FriendBotModel::setGiftsAsOpened(const PendingGiftsBundle& bundle) {
    for (auto* entry : scheduledGifts()) {
        // Entries that were never offered hold 0 and match nothing, as the offered indexes start
        // above maxGiftReceivedIndex.
        const auto isEntry = [entry](const auto& gift) { return gift->giftReceivedIndex == entry->giftReceivedIndex; };
        if (std::ranges::any_of(bundle.gifts, isEntry)) entry->opened = true;
    }
    // Nothing is on offer now, so the next gifts are offered even if they are as many.
    lastOfferedCount = 0;
}

void FriendBotModel::deactivate() {
    // Derived from the bot's id alone, so each call gets the same number and can cancel the
    // notification set by an earlier one. Cancelling comes first, so the early returns below leave
    // none scheduled.
    const int notificationId = truncateToInt(sumOf(text::decode(fb_id), std::identity{}));
    LocalNotificationManager::cancelNotificationWithId(notificationId);

    const UtcMillis now = DateTimeUtils::getNowUTCMilliseconds();
    std::optional<UtcMillis> next;
    for (const auto* entry : scheduledGifts()) {
        if (entry->timestamp > now) {
            next = entry->timestamp;
        } else if (!entry->opened) {
            return;  // A gift is waiting already.
        }
    }
    if (!next) return;
    Logger::info("[FriendBotModel.deactivate] - schedule a gift for " + DateTimeUtils::toLocalText(*next));
    LocalNotificationManager::scheduleLocalNotification(firstname + " sent you a gift!", *next / 1000, 0,
                                                        notificationId);
}

void FriendBotModel::repair() {
    repairLevel = ProfileManager::levelInt();
    dropSchedules();
}

// The intervals are filled only by the constructor, so updatePassiveGifts adds nothing to this
// object from here on. Replies are still scheduled, since replyTime is kept.
void FriendBotModel::reset() {
    repairLevel = 0;
    passiveIntervals.clear();
    dropSchedules();
}

// Gifts that are due but not yet opened are dropped along with the future ones.
void FriendBotModel::dropSchedules() {
    isBreaking = isBroken = false;
    passiveGifts.clear();
    activeGifts.clear();
}

}  // namespace logic
