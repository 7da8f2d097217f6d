/*
 * Asks Facebook for the player's requests at intervals and brings the pending gift bundles in line
 * with each answer. An answer marks the bundles as invalid, clears the mark where a request
 * confirms them, adds new gifts and sweeps out what stays marked. One request is out at a time,
 * held by `inFlight`, which also owns its callback. When the token is refused or Facebook cannot
 * be reached, polling stops and the player is asked to log in again, after which it resumes if the
 * session still runs.
 */
#include "logic/managers/game/GiftPoll.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/services/LoginService.h"
#include "logic/Shell.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/game/BundleOpening.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

constexpr auto PROPERTY_MISSING = "req_prop_missing";

// Stands for one request under way. Its flag lets the answer arrive and end the poll without
// touching the bundles.
struct Poll : Object {
    bool discarded = false;
};

Timer pollTimer(AppConstants::FACEBOOK_REQ_INTERVAL, 1);
Ptr<Poll> inFlight;

// The gift's data, which its sender wrote; null when it is of no use.
Json readGiftData(const Json& request) {
    const std::string raw = toText(member(request, "data"));
    const auto data = parseJson(raw);
    if (!data) TrackingManager::trackError("couldnt_parse_req_data", "", "invalid JSON " + raw);
    // Valid JSON that is not an object, such as a bare number, is turned down without a report.
    if (!data || !data->is_object()) return nullptr;

    const bool hasGiftId = hasMember(*data, "giftId");
    const bool hasFlowId = hasMember(*data, "flowId");
    if (!hasGiftId || !hasFlowId) {
        // The report tells which one is absent: "true false" means a gift id without a flow id.
        TrackingManager::trackError(PROPERTY_MISSING, "", fmt::format("{} {}", hasGiftId, hasFlowId));
        return nullptr;
    }
    // A gift id the game does not know also gives null.
    return GiftsManager::getGiftById(toText(member(*data, "giftId"))) ? *data : Json();
}

// Facebook vouches for the id alone. The names in the data are the sender's own claim, and must not pass a stranger
// off as a friend who plays.
Ptr<FriendModel> findOrMeetSender(const std::string& facebookId, const Json& data) {
    if (auto known = FriendsManager::getFriendByFacebookId(facebookId)) return known;
    if (facebookId.empty() || !truthy(member(data, "isSmartMatch"))) return nullptr;

    const std::string firstName = toText(member(data, "senderFirstName"));
    const std::string lastName = toText(member(data, "senderLastName"));
    // A blank name finds nobody, so such a sender becomes a new friend. An invited friend found
    // here keeps the old id, and later requests are matched by name again while the sender's id is
    // unknown.
    if (auto invited = FriendsManager::getInvitableFriendByName(firstName + " " + lastName)) return invited;

    const auto stranger = make<FriendModel>(FriendModel::playerRecord(facebookId, firstName, lastName));
    stranger->isSmartMatchFriend = true;
    stranger->kiv_id = toText(member(data, "senderKivId"));
    // Once added, the stranger is found by id, so further gifts in the same answer reach the same
    // friend and the same bundle.
    FriendsManager::addSmartMatchFriend(stranger);
    return stranger;
}

Ptr<FriendModel> senderOf(const Json& request, const Json& data) {
    if (!truthy(member(request, "from"))) {
        Logger::warn("[GiftsMananger.onRequestsReceived] - resultData has now from property ");
        TrackingManager::trackError(PROPERTY_MISSING, "", "from prop is missing");
        return nullptr;
    }
    const std::string facebookId = toText(member(member(request, "from"), "id"));
    const auto sender = findOrMeetSender(facebookId, data);
    if (!sender) TrackingManager::trackError("received_gift_from_unknown_friend", "", "senderId = " + facebookId);
    return sender;
}

// Answers whether the request is a gift that no bundle held yet.
bool takeRequest(const Json& request) {
    const Json& appId = member(member(request, "application"), "id");
    // Requests that belong to another application are ignored.
    if (!truthy(appId) || toText(appId) != AppConstants::FACEBOOK_APP_ID()) return false;
    const std::string requestId = toText(member(request, "id"));
    // A request can still be listed after its gift was credited, and must not become a pending
    // gift again.
    if (requestId.empty() || BundleOpening::wasCredited(requestId)) return false;
    const Json data = readGiftData(request);
    const auto sender = data.is_null() ? nullptr : senderOf(request, data);
    if (!sender) return false;

    const std::string giftId = toText(member(data, "giftId"));
    const std::string flowId = toText(member(data, "flowId"));
    // The sender wrote this number, so a negative one is raised to 0.
    const int index = std::max(0, toInt(member(data, "giftSentIndex")));
    // There is one bundle for each pair of sender and type. Senders are compared as objects, not
    // by id.
    const auto bundle = firstWhere(GiftsManager::pendingGiftsBundles, [&](const auto& pending) {
        return pending->friendModel == sender && pending->bundleType == PendingGiftsBundle::typeOf(giftId);
    });
    if (bundle) {
        // Confirms the bundle only. `sweepBundles` also removes marked gifts from bundles that
        // stay, so `addGift` has to clear the mark of a gift it already holds.
        bundle->invalid = false;
        return bundle->addGift(requestId, giftId, sender, flowId, index);
    }
    GiftsManager::pendingGiftsBundles.push_back(
        make<PendingGiftsBundle>(make<PendingGiftModel>(requestId, giftId, sender, flowId, index)));
    return true;
}

void markBundles() {
    for (const auto& bundle : GiftsManager::pendingGiftsBundles) {
        bundle->isNew = false;
        // No Facebook request stands behind a phoenix egg or a bot's gift, so nothing would
        // confirm them and the sweep would take them away.
        bundle->invalid = !bundle->isPhoenixEgg() && !bundle->isFromBot();
        for (const auto& gift : bundle->gifts) gift->invalid = bundle->invalid;
    }
}

// Answers whether anything was removed.
bool sweepBundles() {
    const auto isInvalid = [](const auto& entry) { return entry->invalid; };
    // An unconfirmed bundle goes with all its gifts; the loop after it then thins out the bundles
    // that remain.
    size_t removed = std::erase_if(GiftsManager::pendingGiftsBundles, isInvalid);
    for (const auto& bundle : GiftsManager::pendingGiftsBundles) removed += std::erase_if(bundle->gifts, isInvalid);
    return removed > 0;
}

void onRequestsReceived(const Json& answer) {
    // The order matters: marking after the requests were taken would undo their confirmations. If
    // a bundle holds gifts A and B and the answer lists B and C, then A goes, B stays and C is
    // added.
    markBundles();
    bool added = false;
    for (const Json& request : asArray(member(answer, "data"))) added |= takeRequest(request);
    // The sweep stands first in the condition, because `||` would skip it whenever a gift had been
    // added. Listeners hear of the whole answer once, and not at all if nothing changed.
    if (sweepBundles() || added) GiftsManager::pendingGiftsChange.dispatch();
    if (!GiftsManager::pendingGiftsBundles.empty()) LocalNotificationManager::cancelNoGiftReceivedNotification();
}

void takeNewToken() {
    FacebookManager::TOKEN = Kiv::anes().facebook()->getAccessToken();
    Shell::get().hideLoading();
}

// Left open, it would send the player's gifts in that account's name, and hand over that account's at the next start.
void closeForeignSession(const Error& error) {
    if (error == KivSdkErrors::NOT_EXPECTED_ACCOUNT) Kiv::anes().facebook()->logout();
}

// Also after a login that failed: the old token may still be good, and if it is not the player is asked again.
void pollOn() {
    // The login can end after the player has logged out, and polling must not resume then.
    if (GameManager::initiated) pollTimer.restart();
}

void logInAgain() {
    pollTimer.stop();
    // The alert may be answered when the session is already over.
    if (!GameManager::initiated) return;
    // Any other account would go on playing this player's game.
    Kiv::loginService()
        .loginWithFacebook({}, ProfileManager::fb_id())
        .onSuccess(takeNewToken)
        .onError(closeForeignSession)
        .onResult(pollOn);
}

void onRequestFailed(const Error& error) {
    // A read error counts only while the device is online. Without a connection it is passed over,
    // and the timer that is already running tries again.
    const bool unreachable = Kiv::isConnected() && error == KivSdkErrors::IO_ERROR;
    if (!unreachable && !FacebookManager::isRefusedToken(error)) return;
    // Otherwise each interval could put up another alert. `pollOn` starts the timer again after
    // the login.
    pollTimer.stop();
    Shell::get().showAlert({.title = "Oops!", .message = L("invalid_fb_token"), .onLeft = logInAgain});
}

void onResult(const Either<Json>& result) {
    // A failure is handled even when the answer was to be discarded, since the token matters
    // either way.
    if (result.isLeft()) {
        onRequestFailed(result.getLeft());
    } else if (!inFlight->discarded) {
        onRequestsReceived(result.getRight());
    }
    // Until this is cleared, `start` sends no new request.
    inFlight = nullptr;
}

}  // namespace

void GiftPoll::start() {
    // Also when this poll is skipped, or one slow answer would be the last.
    pollTimer.tick.add(GiftsManager::getFacebookRequests);
    pollTimer.restart();
    if (inFlight) return;
    inFlight = make<Poll>();
    FacebookManager::getRequests().onResult(inFlight, onResult);
}

void GiftPoll::stop() {
    // A request already sent is not recalled, and its answer is still taken.
    pollTimer.stop();
}

void GiftPoll::discardAnswerInFlight() {
    // The poll stays in flight, so no second request goes out before this one is answered.
    if (inFlight) inFlight->discarded = true;
}

void GiftPoll::reset() {
    stop();
    // Drops the owner of the callback, so a late answer cannot reach the next player and `start`
    // can ask again at once.
    inFlight = nullptr;
}

}  // namespace logic
