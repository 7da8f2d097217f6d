/*
 * Asks the server for a player who is not yet a friend, turns the answer into a friend and counts
 * it against a limit per period. A caller goes through `isAllowed`, then `getSmartMatch`, whose
 * answer `takeAnswer` checks before it adds the friend. The limit rests on two values, the matches
 * remaining and the renewal time. The period starts with the first match taken from a full count,
 * not with the renewal.
 */
#include "logic/managers/game/SmartMatchManager.h"

#include <fmt/format.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/server/KivServerRequest.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DateTimeUtils.h"

namespace logic {

namespace {

using Match = Either<Ptr<FriendModel>>;

constexpr Millis PERIOD = 12h;

// The starting -1 is not 0, so it does not block a search.
int remaining = -1;

void trackSearch(const char* status, const char* key, const std::string& value) {
    TrackingManager::trackEvent("createPvpAttempt", {{"type", "smart match"}, {"status", status}, {key, value}});
}

// Tracks the reason and turns it into the failed side of the result, which carries no detail to
// the caller.
Match noMatch(const std::string& reason) {
    trackSearch("search failed", "reason", reason);
    return Match::Left();
}

// Answers whether the period was over.
bool renewIfPeriodIsOver() {
    // With the time at 0 this holds on each call, so the count stays full until a match starts a
    // period.
    const bool over = DateTimeUtils::getNowUTCMilliseconds() > SmartMatchManager::smartMatchRenewalTimestamp;
    if (over) SmartMatchManager::setRemainingSmartMatchCount(SmartMatchManager::MAX_SMART_MATCHES);
    return over;
}

// The first match finds 5, sets the renewal twelve hours ahead and leaves 4; the next leaves 3 and
// the renewal time as it is. The comparison must precede the countdown.
void countMatch() {
    if (remaining == SmartMatchManager::MAX_SMART_MATCHES) {
        SmartMatchManager::smartMatchRenewalTimestamp = DateTimeUtils::getNowUTCMilliseconds() + PERIOD.count();
    }
    // Below 0 the limit would never be met again.
    SmartMatchManager::setRemainingSmartMatchCount(std::max(1, remaining) - 1);
    SaveManager::save();
}

Match takeAnswer(const Either<Json>& result) {
    if (result.isLeft()) return noMatch("server error");
    const std::string userId = toText(member(result.getRight(), "matchUserId"));
    // The player's record lies in the answer under "update", "user" and the matched id.
    const Json& user = member(member(member(result.getRight(), "update"), "user"), userId);
    const std::string facebookId = toText(member(user, "facebookId"));
    if (userId.empty() || facebookId.empty()) return noMatch("missing matchUserId prop");
    // Still possible despite the exclusion list, which names just the playing friends whose SDK id
    // is known.
    if (FriendsManager::getFriendByFacebookId(facebookId)) {
        return noMatch("server returned a user that's already a friend (" + facebookId + ")");
    }

    trackSearch("search success", "matchUserId", userId);
    const auto stranger = make<FriendModel>(
        FriendModel::playerRecord(facebookId, toText(member(user, "firstName")), toText(member(user, "lastName"))));
    stranger->isSmartMatchFriend = true;
    stranger->kiv_id = userId;
    stranger->setLastInteractionTimestamp(DateTimeUtils::getNowUTCMilliseconds());
    FriendsManager::addSmartMatchFriend(stranger);
    // Counted after all checks, so a failed search costs no match.
    countMatch();
    return Match::Right(stranger);
}

// Reads the model directly, so `ProfileManager::init` must have run.
Json searchData() {
    Json known = Json::array();
    for (const auto& person : FriendsManager::zindyFriends()) {
        if (!person->kiv_id.empty()) known.push_back(person->kiv_id);
    }
    const MeModel& me = *ProfileManager::meModel;
    return {{"level", me.levelInt()},
            {"firstName", me.firstname},
            {"lastName", me.lastname},
            {"facebookId", me.fb_id},
            {"excludeUserIds", known}};
}

}  // namespace

void SmartMatchManager::init() {
    renewIfPeriodIsOver();
}

bool SmartMatchManager::isAllowed() {
    // The renewal has to be tried first: after a finished period `remaining` may still be 0.
    return renewIfPeriodIsOver() || remaining != 0;
}

// Without the SDK's app a failed future takes the place of the request, so this case is tracked
// and answered like a server error.
Future<Ptr<FriendModel>> SmartMatchManager::getSmartMatch() {
    const Future<Json> answer =
        Kiv::app() ? KivServerRequest::call("/matching/find", searchData()) : Future<Json>::failed();
    return answer.mapResult(takeAnswer);
}

void SmartMatchManager::renewSmartMatches() {
    // Ends the running period, so the next match starts a fresh one.
    smartMatchRenewalTimestamp = 0;
    setRemainingSmartMatchCount(MAX_SMART_MATCHES);
    SaveManager::save();
}

SmartMatchManager::TimeLeft SmartMatchManager::getMinutesSecondsToDiscountEnd() {
    const UtcMillis now = DateTimeUtils::getNowUTCMilliseconds();
    // A renewal time in the past counts as now, which gives 0 instead of a negative rest.
    const int64_t seconds = (std::max(smartMatchRenewalTimestamp, now) - now) / 1000;
    // 3725 seconds give "01", "02" and "05". The remainder leaves hours intact as long as they
    // stay below 60.
    const auto twoDigits = [](int64_t count) { return fmt::format("{:02}", count % 60); };
    return {twoDigits(seconds / 3600), twoDigits(seconds / 60), twoDigits(seconds)};
}

int SmartMatchManager::remainingSmartMatchCount() {
    return remaining;
}

void SmartMatchManager::setRemainingSmartMatchCount(int count) {
    if (std::exchange(remaining, count) != count) remaningSmartMatchCountChange.dispatch();
}

}  // namespace logic
