#include "journeys/restless/Ledger.h"

#include <fmt/format.h>

#include "logic/models/FriendBotModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace test {

namespace {

// A share of a level is stored in place of the gift points, and rounds on its way there and back.
constexpr double ROUNDING = 0.02;

// Deletions are recognised by a batch sent to the graph host.
bool deletesRequests(const HttpMessage& message) {
    return text::contains(message.url, "graph.") && text::contains(message.body, "batch=");
}

bool saves(const HttpMessage& message) {
    return message.url.ends_with("/models/set") || text::contains(message.url, "/saveAndTrack/");
}

// Adds counts that are given by tier, as in "2,1", and answers their sum.
int addByTier(std::map<std::string, int>& counts, const std::string& what, const Json& byTier) {
    int tier = 0;
    int sum = 0;
    for (const std::string& entry : text::split(toText(byTier), ",")) {
        const int count = toInt(entry);
        // The place in the list is the tier: "0,3" adds 3 under tier 1 and nothing under tier 0.
        // Copies of one gift from several friends add up.
        if (count != 0) counts[fmt::format("{} in tier {}", what, tier)] += count;
        sum += count;
        ++tier;
    }
    return sum;
}

}  // namespace

Ledger::Progress::Progress(const Json& save)
    : tier(toInt(member(save, "prestige"))),
      level(toInt(member(save, "levelInt"))),
      progression(truthy(member(save, "progression")) ? toNumber(member(save, "progression")) : 0) {
    for (const Json& person : asArray(member(save, "friends"))) {
        const bool isBot = toText(member(person, "fb_id")) == logic::FriendBotModel::ZOROD_ID;
        for (const Json& gift : asArray(member(person, "gifts"))) {
            const std::string id = toText(member(gift, "id"));
            const int copies = addByTier(collection, "gift " + id, member(gift, "received"));
            // The bot's gifts count as owned but are kept out of the check against handed-over
            // requests.
            if (!isBot) fromFriends[id] += copies;
        }
    }
    for (const Json& wonder : asArray(member(save, "wonders"))) {
        addByTier(collection, "wonder " + toText(member(wonder, "id")), member(wonder, "count"));
    }
}

// Gifts already in the save count as handed over, or the first audit would report them. Members
// are initialised in the order of their declaration, so account must come before acknowledged, and
// that before handedOver.
Ledger::Ledger(StandIn& servers, StandIn::Account watched)
    : account(std::move(watched)),
      servers(servers),
      acknowledged(servers.saveOf(account)),
      handedOver(acknowledged.fromFriends) {}

void Ledger::before(const HttpMessage& message) {
    if (deletesRequests(message)) waitingBefore = waitingGifts();
}

void Ledger::after(const HttpMessage& message) {
    if (saves(message)) audit();
    if (!deletesRequests(message)) return;
    Counts left = waitingGifts();
    // With three waiting before and one left, two were handed over. An id that is gone altogether
    // reads as zero.
    for (const auto& [id, count] : waitingBefore) handedOver[id] += count - left[id];
}

Ledger::Counts Ledger::waitingGifts() {
    Counts waiting;
    for (const Json& request : servers.requestsOf(account.facebookId)) {
        ++waiting[toText(member(parseJson(toText(member(request, "data"))).value(), "giftId"))];
    }
    return waiting;
}

void Ledger::audit() {
    Progress now(servers.saveOf(account));
    const Progress was = std::exchange(acknowledged, now);
    // Tuples compare from the left, so a new tier may start again at level 0. Within one level, a
    // fall from 0.50 to 0.49 passes as rounding, while 0.47 fails.
    EXPECT_GE(std::tuple(now.tier, now.level, now.progression + ROUNDING),
              std::tuple(was.tier, was.level, was.progression))
        << "Tier, level and progression went backwards";
    // Looking up a missing entry yields zero, so something that vanished from the save is reported
    // too.
    for (const auto& [what, count] : was.collection) EXPECT_GE(now.collection[what], count) << "Lost: " << what;
    for (const auto& [id, count] : now.fromFriends) EXPECT_LE(count, handedOver[id]) << "Credited twice: gift " << id;
}

}  // namespace test
