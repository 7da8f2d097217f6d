/*
 * Carries one gift from the request dialog to the player's books. A send is kept alive in
 * inProgress while Facebook's dialog is open, and the dialog's answer returns to onDialogAnswer; a
 * gift to a bot skips the dialog and completes at once. refusalOf reduces the raw answer to a
 * refusal or none, which leads either to fail or to notifyRecipient and complete. Both ends clear
 * inProgress, and until then another start is refused. The transaction built in the constructor
 * gives the request data, the error reports and the final tracking the same flow id.
 */
#include "logic/managers/game/GiftSending.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/services/NotificationService.h"
#include "logic/Shell.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Http.h"

namespace logic {

namespace {

constexpr auto SEND_ERROR = "gift_sent_error";
constexpr auto SEND_CANCEL = "gift_sent_cancel";
constexpr auto USER_CANCELLED_CODE = "4201";

// The only holder of the send in progress, so that dropping it also drops the dialog's callback.
Ptr<GiftSending> inProgress;

struct Refusal {
    std::string code;
    std::string message;
};

// The dialog reports its error code either in the answer or inside the answer's URL-encoded "params".
std::vector<std::string> errorCodesOf(const Json& answer) {
    // The top-level code goes first, so it is the one reported when both places hold an error.
    std::vector<std::string> codes = {toText(member(answer, "error_code"))};
    for (const auto& [name, value] : decodeForm(toText(member(answer, "params")))) {
        if (name == "error_code") codes.push_back(value);
    }
    // A code of 0 counts as no error: "0" drops out here, while "4201" stays.
    return filtered(codes, [](const std::string& code) { return textToNumber(code) != 0; });
}

// None when the answer says that the request was sent.
std::optional<Refusal> refusalOf(const Json& answer) {
    const Refusal cancelled{SEND_CANCEL, "user cancelled"};
    if (!truthy(answer)) return Refusal{SEND_ERROR, "no result"};
    if (truthy(member(answer, "error"))) return Refusal{SEND_ERROR, stringify(member(answer, "error"))};
    if (truthy(member(answer, "cancel"))) return cancelled;
    // Tested before errorCodesOf, which decodes params as form text. Absent params are fine and
    // pass.
    if (const Json& params = member(answer, "params"); !params.is_null() && !params.is_string()) {
        return Refusal{SEND_ERROR, "result.params is not String"};
    }
    const auto codes = errorCodesOf(answer);
    // A cancel wins wherever its code stands in the list: "100" with "4201" is a cancel, "100"
    // alone is an error.
    if (listed(codes, USER_CANCELLED_CODE)) return cancelled;
    if (!codes.empty()) return Refusal{SEND_ERROR, "error_code " + codes.front()};
    return std::nullopt;
}

const char* contactType(bool smartMatch) {
    return smartMatch ? "smart match" : "facebook";
}

}  // namespace

// Both the player's model and the recipient must exist, since the flow id is made from the two.
GiftSending::GiftSending(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, const std::string& location,
                         const std::string& source)
    : gift(gift),
      recipient(recipient),
      transaction(gift, TrackingManager::createGiftFlowId(*ProfileManager::meModel, *recipient), location, source,
                  ProfileManager::meModel, recipient) {}

void GiftSending::start(bool isSmartMatch) {
    // The refused object was not stored, so the send already running goes on untouched.
    if (inProgress) {
        Logger::error("Trying to send a gift while send in progress");
        GiftsManager::sendGiftFail.dispatch();
        return;
    }
    // Needs an object that a Ptr already owns, like the one sendGift makes. From here inProgress
    // keeps it alive after the caller's Ptr is gone.
    inProgress = shared(this);
    // The success signal then goes out before start returns.
    if (isToBot()) return complete();

    const bool smartMatch = isSmartMatch || recipient->isSmartMatchFriend;
    if (isFirstContact()) trackContactAttempt(smartMatch, "start");
    FacebookManager::sendRequest(L("here_is_a") + " " + gift->name + "!", recipient->fb_id, requestData(smartMatch),
                                 {this, &GiftSending::onDialogAnswer});
}

void GiftSending::abandon() {
    // The screens keep their lists disabled until they hear of the end.
    if (std::exchange(inProgress, nullptr)) GiftsManager::sendGiftFail.dispatch();
}

bool GiftSending::isToBot() const {
    return dynamic_cast<const FriendBotModel*>(recipient.get());
}

// A failed send leaves both counts at 0, so the next try is a first contact again.
bool GiftSending::isFirstContact() const {
    return recipient->received() == 0 && recipient->sent() == 0;
}

void GiftSending::trackContactAttempt(bool smartMatch, const char* status) const {
    TrackingManager::trackEvent("createPvpAttempt", {{"type", contactType(smartMatch)}, {"status", status}});
}

Json GiftSending::requestData(bool smartMatch) const {
    const PlayerModel& me = *transaction.sender;
    // giftSentIndex counts from 1: after 4 gifts sent it is 5. Widening to 64 bits before the
    // addition keeps a 32-bit count at its maximum from overflowing.
    Json data = {{"data_version", ""},
                 {"flowId", transaction.flowId},
                 {"giftId", gift->id()},
                 {"giftSentIndex", int64_t{recipient->sent()} + 1},
                 {"senderId", me.fb_id}};
    if (smartMatch) {
        data.update({{"isSmartMatch", true},
                     {"senderFirstName", me.firstname},
                     {"senderLastName", me.lastname},
                     {"senderKivId", me.kiv_id}});
    }
    return data;
}

void GiftSending::onDialogAnswer(const Json& answer) {
    if (const auto refusal = refusalOf(answer)) {
        // Comes before the token check, which may log the player out: abandon then finds no send
        // in progress and does not dispatch sendGiftFail a second time.
        fail(refusal->code, refusal->message);
        if (refusal->code == SEND_CANCEL)
            Shell::get().showAlert({.title = "Important", .message = L("alert_press_send")});
        GiftsManager::handleInvalidFacebookToken(answer, "while sending gifts");
        return;
    }
    Logger::info(gift->name + " " + gift->id() + " sent!");
    // Must precede complete, which records this gift with the recipient: the test for an answer
    // has to see the timestamps from before this send.
    notifyRecipient();
    complete();
    FacebookManager::setFacebookRequestDialogPopupShown(true);
    Kiv::anes().facebook()->initFacebook(AppConstants::FACEBOOK_APP_ID());
}

void GiftSending::fail(const std::string& code, const std::string& message) {
    // Cleared before the signal, so that a listener may start a new send at once.
    inProgress = nullptr;
    Logger::error("[GiftsManager.facebookRequestResponseHandler.fail] - " + code, message);
    TrackingManager::trackError(code, transaction.flowId, message);
    GiftsManager::sendGiftFail.dispatch();
    if (isFirstContact()) trackContactAttempt(recipient->isSmartMatchFriend, "failed");
}

// Only a gift that answers one of its kind is worth a push notification.
void GiftSending::notifyRecipient() const {
    const bool isItem = dynamic_cast<const ItemModel*>(gift.get());
    // Items and challenges are compared apart. An item last sent at 100 and last received at 200
    // makes this one an answer; equal times, as when neither has happened, do not.
    const bool isAnswer = isItem ? recipient->lastItemSentTimestamp < recipient->lastItemReceivedTimestamp
                                 : recipient->lastChallengeSentTimestamp < recipient->lastChallengeReceivedTimestamp;
    if (!isAnswer || !recipient->kivUser()) return;

    const std::string message =
        ProfileManager::displayName() + " " + L(isItem ? "toast_gift_sent" : "toast_challenge_sent");
    // The error handler can run after this send is gone, so it holds its own copy of the flow id
    // and nothing of the object. A failed push is only reported; the gift still counts as sent.
    Kiv::notifications()
        .sendNotification(recipient->kivUser(), message, false, true)
        .onError(unowned, [flowId = transaction.flowId](const Error& error) {
            const std::string report = "push notification error - " + stringify(error.text());
            Logger::error(SEND_ERROR, report);
            TrackingManager::trackError(SEND_ERROR, flowId, report);
        });
}

void GiftSending::complete() {
    // As the first local it lasts until the method returns, so it spans the saves requested by the
    // goal reports as well as the one below.
    const SaveManager::Hold untilAllIsCounted;
    TrackingManager::sendGiftOrChallenge(transaction);
    // Read once, so that the luck taken and the luck reported to the goal are the same: a cost of
    // 50 takes 50 luck and adds 50 to a spending goal.
    const double cost = gift->costSender();
    ProfileManager::addLuck(-cost);
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_SPEND_LUCK, cost);
    ProfileManager::setXp(ProfileManager::xp() + gift->rewardSender);
    gift->setSent(gift->sent() + 1);
    recipient->addGiftSent(*gift);

    // The gift has just been counted, so a first contact shows 1 sent here, where isFirstContact
    // looks for 0.
    if (recipient->received() == 0 && recipient->sent() == 1) {
        trackContactAttempt(recipient->isSmartMatchFriend, "success");
        TrackingManager::trackEvent("createPvp", {{"type", contactType(recipient->isSmartMatchFriend)}});
    }
    DailyBoostManager::addToDailyBoostFriends(recipient);
    GiftsManager::sendGiftSuccess.dispatch(gift, recipient);
    FriendsManager::updateZindyFriends();
    LocalNotificationManager::cancelNoGiftSentNotification();
    inProgress = nullptr;

    if (isToBot()) FriendBotsManager::checkZorodBrokenState();
    SaveManager::save();
    SfxManager::play("SEND_SUCCESS");
    // A challenge is reported under both types. The goals manager ignores a report that does not
    // match the current goal, so at most one of them counts.
    if (dynamic_cast<const ChallengeModel*>(gift.get()))
        GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_SEND_CHALLENGE);
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_SEND_GIFT);
}

}  // namespace logic
