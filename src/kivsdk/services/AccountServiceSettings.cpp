/*
 * Changes the logged-in player's account at the backend: settings, profile, password, and the
 * pairing of e-mail addresses, phone numbers and Facebook. Calls that need a player check
 * `Kiv::me()` before anything is sent, and the local record changes after the backend has
 * answered. Those changes pass through `processMeData`, directly or by way of `changeMe`, which
 * adds the player's id. The answers to adding or removing a pairing also carry reminders, which
 * `syncReminders` puts in the store before it releases the queued signals. The validations check
 * the format here, and those that can ask the backend do so only for input that passes.
 */
#include "kivsdk/services/AccountService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/constants/KivSdkFeedback.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivEditableProfile.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

constexpr auto UPDATE_ACCOUNT = "/user/account/update";
constexpr auto ADD_PAIRING = "/user/account/pairing/add";
constexpr auto DELETE_PAIRING = "/user/account/pairing/delete";

constexpr auto RESERVED_USERNAME_PREFIX = "kiv_";
constexpr size_t MIN_USERNAME_LENGTH = 2;
// Both limits are themselves allowed: a length of 2 or 25 passes, 1 or 26 does not.
constexpr size_t MAX_USERNAME_LENGTH = 25;

// Fails before any request when nobody is logged in, so methods built on it need no login check of
// their own before sending.
Future<Json> callAsPlayer(const RequestPath& path, const Json& data) {
    if (!Kiv::me()) return Future<Json>::failed();
    return KivSDKRequest::call(path, data);
}

// Turns the three callbacks of `pairWithFacebook` into one future: success completes it, a cancel
// fails it with `CANCELLED_BY_USER`, an error fails it with the text received. The callbacks hold
// copies of `session`, which settle the same future that is returned.
Future<> openFacebookPairing() {
    const TriggerFuture<> session;
    Kiv::anes().facebook()->pairWithFacebook({unowned, [session] { session.complete(); }},
                                             {unowned, [session] { session.fail(KivSdkErrors::CANCELLED_BY_USER); }},
                                             {unowned, [session](const std::string& error) { session.fail(error); }});
    return session;
}

Future<Json> myFacebookUser() {
    const TriggerFuture<Json> user;
    Kiv::anes().facebook()->getMyUserInfo({unowned, [user](const Json& answer) { user.complete(answer); }});
    return user;
}

// The name must not be empty, since `front()` needs a character; `validateUsername` returns
// earlier in that case. The first check that fails decides the code: "1a" gets the first-character
// error, "a" is too short, and "a-b" gets the default format error, since its length of 3 is fine
// but the hyphen is not in the list.
const char* usernameFormatFeedback(const std::string& username) {
    if (username.front() < 'a' || username.front() > 'z') return KivSdkFeedback::USERNAME_FIRST_CHARACTER_ERROR;
    const size_t length = text::length(username);
    if (length < MIN_USERNAME_LENGTH) return KivSdkFeedback::USERNAME_TOO_SHORT_ERROR;

    const bool wellFormed = username.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.") == std::string::npos;
    if (wellFormed && length <= MAX_USERNAME_LENGTH) return KivSdkFeedback::SUCCESS;
    return length >= MAX_USERNAME_LENGTH ? KivSdkFeedback::USERNAME_TOO_LONG_ERROR
                                         : KivSdkFeedback::USERNAME_DEFAULT_FORMAT_ERROR;
}

}  // namespace

AccountService::Player AccountService::updatePrivacySettings(bool showLocation, bool showBirthdate, bool showGender,
                                                             bool showLastName, bool appearInSearch) {
    const Json flags = {{"showLocation", showLocation},
                        {"showBirthdate", showBirthdate},
                        {"showGender", showGender},
                        {"showLastName", showLastName},
                        {"appearInSearch", appearInSearch}};
    return updateAccount({{"privacySettings", flags}});
}

AccountService::Player AccountService::updatePushNotificationSettings(bool hasPushEnabled) {
    return updateAccount({{"hasPushEnabled", hasPushEnabled}});
}

AccountService::Player AccountService::updateAccount(const Json& changes) {
    // The backend is asked first, and the same `changes` are applied to the local record only
    // after it agreed. The keys must therefore suit both the request and `processMeData`.
    return callAsPlayer(UPDATE_ACCOUNT, changes).map(this, [this, changes] { return changeMe(changes, true); });
}

// Applies part of a player record to the logged-in player.
Ptr<KivMe> AccountService::changeMe(Json changes, bool dispatch) {
    const auto me = Kiv::me();
    if (!me) return nullptr;
    // `processMeData` answers null for a record without id, so the id is added here, to a copy
    // that leaves the caller's Json alone.
    changes["userId"] = me->id();
    return processMeData(changes, dispatch);
}

AccountService::Player AccountService::updateMeProfile(const KivEditableProfile& profile) {
    const auto me = Kiv::me();
    if (!me) return Player::failed();
    return KivSDKRequest::call({"/user/{}/update", {me->id()}}, profile.updateMap())
        .map(this, [this, me](const Json& answer) {
            // The local record takes its values from the answer and not from the profile that was
            // sent, so the backend has the last word.
            processMeData(member(answer, "user"), true);
            return me;
        });
}

// Tests the password by authenticating with the first address, which `selectMainEmail` keeps as
// the main one. A player without any address fails before a request is made.
Future<std::string> AccountService::checkPassword(const std::string& password) {
    const auto me = Kiv::me();
    if (!me) return Future<std::string>::failed();
    const auto& emails = me->account()->emails();
    if (emails.empty()) return Future<std::string>::failed(KivSdkErrors::REQUIRE_VERIFIED_EMAIL);

    const Json credentials = {{"email", emails.front()},
                              {"passwordHash", KivPasswordUtil::hash(password)},
                              {"appId", Kiv::appId()},
                              {"deviceId", Kiv::tools().getDeviceID()}};
    // Only success or failure counts: the data in the answer is dropped, and nothing in the local
    // record changes.
    return KivSDKRequest::call("/user/account/authenticate", credentials).mapResult([](const Either<Json>& result) {
        return result.isRight() ? Either<std::string>::Right(KivSdkFeedback::SUCCESS)
                                : Either<std::string>::Left(KivSdkErrors::INVALID_PASSWORD);
    });
}

Future<Json> AccountService::updatePassword(const std::string& password) {
    // Uses the same hash function as `checkPassword`. If only one of them changed, a newly set
    // password would fail its own check.
    return callAsPlayer("/user/account/password/update", {{"newPasswordHash", KivPasswordUtil::hash(password)}});
}

Future<> AccountService::pairEmail(const std::string& email, const std::string& replace) {
    return callAsPlayer(ADD_PAIRING, {{"email", email}}).map(this, [this, replace](const Json& answer) {
        syncReminders(answer);
        // The old address is unpaired only once the new one was accepted, so a failed pairing
        // leaves it in place.
        if (!replace.empty()) unpairEmail(replace);
    });
}

Future<> AccountService::unpairEmail(const std::string& email) {
    return unpair({{"email", email}}, true);
}

Future<> AccountService::selectMainEmail(const std::string& email) {
    // `refine` can still turn an answered call into a failure: without a true "success" the local
    // order of the addresses stays as it was.
    return callAsPlayer(UPDATE_ACCOUNT, {{"primaryEmail", email}}).refine(this, [this, email](const Json& answer) {
        if (!truthy(member(answer, "success"))) return Either<>::Left(KivSdkErrors::SERVER_ERROR);
        const auto account = Kiv::me()->account();
        auto emails = account->emails();
        // Moves the address to the front without doubling it: with a, b, c and c chosen, erasing
        // leaves a, b and inserting gives c, a, b. An address that is not in the list yet is
        // simply added in front.
        std::erase(emails, email);
        emails.insert(emails.begin(), email);
        account->changeProperty(&KivAccount::_emails, emails);
        // The list was changed directly on the account, so a record with nothing but the player's
        // id is processed to dispatch that change.
        changeMe(Json::object(), true);
        return Either<>::Right();
    });
}

AccountService::Player AccountService::pairFacebook() {
    if (!Kiv::me()) return Player::failed();
    // The access token exists for the request only after Facebook has agreed, so
    // `sendFacebookPairing` reads it in the second step.
    return openFacebookPairing().chain(this, &AccountService::sendFacebookPairing);
}

AccountService::Player AccountService::sendFacebookPairing() {
    const auto me = Kiv::me();
    const Json token = records::unlessEmpty(Kiv::anes().facebook()->getAccessToken());
    // Asked before the pairing request goes out, so that both run side by side. The final result
    // waits for both.
    const auto facebookUser = myFacebookUser();
    return callAsPlayer(ADD_PAIRING, {{"fbToken", token}}).chain(this, [this, me, facebookUser](const Json& answer) {
        return facebookUser.map(this, [this, me, answer](const Json& user) {
            // Facebook may answer after a logout.
            if (Kiv::me() != me) return me;
            // Not dispatched here, because `syncReminders` releases the queued signals right
            // after.
            if (truthy(member(user, "id"))) changeMe({{"facebookId", user["id"]}}, false);
            syncReminders(answer);
            return me;
        });
    });
}

Future<> AccountService::unpairFacebook() {
    const auto me = Kiv::me();
    if (!me) return Future<>::failed(KivSdkErrors::NOT_CONNECTED);
    // Copied before the logout, because the request after it still needs the id.
    const std::string facebookId = me->profile()->facebookID();
    if (facebookId.empty()) return Future<>::failed("NOT_CONNECTED_TO_FACEBOOK");

    Kiv::anes().facebook()->logout();
    return KivSDKRequest::call(DELETE_PAIRING, {{"facebookId", facebookId}}).map(this, [this](const Json& answer) {
        changeMe({{"facebookId", ""}}, false);
        syncReminders(answer);
    });
}

Future<> AccountService::pairPhone(const std::string& number, bool reclaim) {
    return callAsPlayer(ADD_PAIRING, {{"phoneNumber", number}, {"reclaim", reclaim}})
        .map(this, &AccountService::syncReminders);
}

Future<> AccountService::confirmPairingPhone(const std::string& number, const std::string& code) {
    return callAsPlayer("/user/account/pairing/confirm", {{"phoneNumber", number}, {"code", code}})
        .map(this, [this](const Json& answer) {
            const Json& verified = member(answer, "verified");
            // An answer without verified content still succeeds, but changes neither the reminders
            // nor the phone numbers.
            if (!hasMember(verified, "content")) return;
            const std::vector<std::string> numbers = {toText(verified["content"])};
            // The reminders for the number go before the player's change is dispatched.
            removeVerifiedReminders(toText(member(verified, "type")), numbers);
            changeMe({{"phoneNumbers", numbers}}, true);
        });
}

Future<> AccountService::unpairPhone(const std::string& number) {
    return unpair({{"phoneNumber", number}}, false);
}

// Removes the one pairing that `identity` names by its key. The player's record is processed
// before `syncReminders`, whose release of the signal queue then comes after both changes.
Future<> AccountService::unpair(const Json& identity, bool dispatchPlayer) {
    return callAsPlayer(DELETE_PAIRING, identity).map(this, [this, dispatchPlayer](const Json& answer) {
        processMeData(member(answer, "user"), dispatchPlayer);
        syncReminders(answer);
    });
}

// A pairing answer lists all reminders that are left.
void AccountService::syncReminders(const Json& answer) {
    Kiv::store().sync(processReminders(answer));
    Kiv::signalQueue().releaseSignalDispatchQueue();
}

// Sends just the token and does not check for a login. When "isVerified" and "canUpdatePassword"
// are both true the status is `STATUS_NO_PASSWORD`; when "isVerified" is false the second flag is
// not looked at.
Future<EmailVerificationToken> AccountService::getEmailValidationStatus(const std::string& emailToken) {
    using Token = EmailVerificationToken;
    return KivSDKRequest::call("/user/email/open", {{"token", emailToken}}).map(this, [emailToken](const Json& answer) {
        // "isVerified" tells whether this very call verified the address.
        const char* status = !truthy(member(answer, "isVerified"))         ? Token::STATUS_ALREADY_CONFIRMED
                             : truthy(member(answer, "canUpdatePassword")) ? Token::STATUS_NO_PASSWORD
                                                                           : Token::STATUS_CONFIRMED;
        return Token{.token = emailToken, .status = status, .email = toText(member(answer, "email"))};
    });
}

Future<> AccountService::validatePhone(const std::string& number) const {
    return KivUtils::isValidPhoneNumber(number) ? Future<>::completed() : Future<>::failed();
}

// Without `checkAvail` a well-formed address completes at once with `SUCCESS`. With it, the value
// is whatever the backend answers, so a caller has to handle both forms.
Future<Json> AccountService::validateEmail(const std::string& email, bool checkAvail) const {
    if (email.empty()) return Future<Json>::failed(KivSdkFeedback::NO_FEEDBACK);
    if (!KivUtils::isValidEmailAddress(email)) return Future<Json>::failed(KivSdkErrors::INVALID_EMAIL);
    if (!checkAvail) return Future<Json>::completed(KivSdkFeedback::SUCCESS);
    return KivSDKRequest::call("/user/email/check", {{"email", email}});
}

std::string AccountService::validateUsername(const std::string& username, bool forMe) const {
    if (username.empty()) return KivSdkFeedback::NO_FEEDBACK;
    // A reserved name is open only to the player whose id follows the prefix: for id "42",
    // "kiv_42" goes on to the format check, while "kiv_43" is refused. With `forMe` off the prefix
    // is not examined.
    if (forMe && username.starts_with(RESERVED_USERNAME_PREFIX)) {
        const auto me = Kiv::me();
        if (!me || username != RESERVED_USERNAME_PREFIX + me->id()) return KivSdkFeedback::USERNAME_KIV__RESERVED_ERROR;
    }
    return usernameFormatFeedback(username);
}

Future<Json> AccountService::validateUsernameAndCheckAvailability(const std::string& username) const {
    const std::string feedback = validateUsername(username);
    if (feedback != KivSdkFeedback::SUCCESS) return Future<Json>::failed(feedback);
    // The player's present name needs no availability check, so it succeeds without a request.
    if (Kiv::me() && Kiv::me()->profile()->userName() == username) return Future<Json>::completed(feedback);
    return KivSDKRequest::call("/user/username/check", {{"username", username}});
}

}  // namespace kivsdk
