/*
 * Logs the player in and out, creates accounts, and gathers the accounts that the device could log
 * in with. Each way of logging in supplies a request for the player's data, and attempt runs it,
 * tracks it and hands the answer to completeLogin, which makes that player the current one. The
 * counter `logouts` links the two halves: logOut raises it, and attempt drops an answer if it has
 * moved in the meantime. Potential accounts come first from single sign-on and then from the
 * server, and both end up in the store.
 */
#include "kivsdk/services/LoginService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/anes/interfaces/ISingleSignOn.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/server/ServerRequest.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/TrackingService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

namespace {

// The login methods, as tracking names them.
constexpr auto BY_EMAIL = "email";
constexpr auto BY_SSO = "sso";
constexpr auto BY_FACEBOOK = "facebook";
constexpr auto ANONYMOUSLY = "anonymous";

// The identity decides the kind of account: an email, a Facebook token, or nothing for an
// anonymous player. The app, device and locale are added to each.
Future<Json> createAccount(Json identity) {
    identity["appId"] = Kiv::appId();
    identity["deviceId"] = Kiv::tools().getDeviceID();
    identity["locale"] = Kiv::tools().getDeviceLocale();
    return KivSDKRequest::call("/user/account/create", identity);
}

Future<Json> authenticate(Json credentials) {
    credentials["appId"] = Kiv::appId();
    Kiv::tools().applyDeviceIDs(credentials);
    return KivSDKRequest::call("/user/account/authenticate", credentials);
}

// Whichever of the three callbacks comes settles the future, so a cancelled login and a Facebook
// error reach the caller as different failures.
Future<> openFacebookSession() {
    const TriggerFuture<> session;
    const auto onError = [session](const std::string& error) {
        // "APPLICATION_TURNED_OFF" counts as a cancellation by the system; other error texts
        // become the general Facebook error and are not passed on.
        session.fail(error == "APPLICATION_TURNED_OFF" ? KivSdkErrors::CANCELLED_BY_SYSTEM
                                                       : KivSdkErrors::FACEBOOK_ERROR);
    };
    Kiv::anes().facebook()->loginWithFacebook({unowned, [session] { session.complete(); }},
                                              {unowned, [session] { session.fail(KivSdkErrors::CANCELLED_BY_USER); }},
                                              {unowned, onError});
    return session;
}

// With no expected id there is nothing to compare, so it succeeds without asking Facebook.
Future<> checkFacebookAccount(const std::string& expectedId) {
    if (expectedId.empty()) return Future<>::completed();
    const TriggerFuture<> check;
    const auto onAnswer = [check, expectedId](const Json& user) {
        // Tested before the id, so that a missing answer is reported as a Facebook error and not
        // as the wrong account.
        if (user.is_null()) return check.fail(KivSdkErrors::FACEBOOK_ERROR);
        if (toText(member(user, "id")) != expectedId) return check.fail(KivSdkErrors::NOT_EXPECTED_ACCOUNT);
        check.complete();
    };
    Kiv::anes().facebook()->getMyUserInfo({unowned, onAnswer});
    return check;
}

// Reads the access token at the moment of the call, so it has to run after the session is open, as
// the chain in loginWithFacebook arranges.
Future<Json> authenticateWithFacebook(const std::string& emailToPair) {
    return authenticate({{"fbToken", records::unlessEmpty(Kiv::anes().facebook()->getAccessToken())},
                         {"emailToPair", records::unlessEmpty(emailToPair)}});
}

Future<Json> lookUpDevice(const std::string& singleSignOnToken) {
    Json device = {{"appId", Kiv::appId()},
                   {"deviceType", KivTools::deviceType()},
                   {"deviceOSVersion", Kiv::anes().deviceCapabilities()->getOSVersion()},
                   {"authToken", records::unlessEmpty(singleSignOnToken)}};
    Kiv::tools().applyDeviceIDs(device);
    return KivSDKRequest::call("/client/device/init", device);
}

}  // namespace

// Waits for the configuration before it looks for a player. "Not logged in" arrives as a failure
// without an error, not as a false value.
Future<> LoginService::isUserLoggedIn() const {
    return Kiv::configured().refine([] { return Kiv::me() ? Either<>::Right() : Either<>::Left(); });
}

Future<LoginService::Accounts> LoginService::getPotentialAccounts() {
    // The single-sign-on token has to be read first, because lookUpDevice sends it along with the
    // device's description.
    return readStoredCredentials().chain(lookUpDevice).map(this, &LoginService::processDeviceAnswer);
}

// Takes the single-sign-on credentials as a potential account, and succeeds with their token, if there is one.
Future<std::string> LoginService::readStoredCredentials() {
    const auto singleSignOn = Kiv::anes().singleSignOn();
    // Without single sign-on the token is empty, which lookUpDevice sends as null, so the device
    // is still looked up.
    if (!singleSignOn || !singleSignOn->isSupported()) return Future<std::string>::completed();

    const TriggerFuture<std::string> stored;
    singleSignOn->getLoginCredentials({unowned, [stored](const std::string& text) { stored.complete(text); }});
    return stored.map(this, [this](const std::string& text) -> std::string {
        const auto credentials = parseJson(text);
        // Text that cannot be parsed also yields an empty token, so a bad entry does not stop the
        // lookup. Only text that is not empty is logged, as an empty one just means that nothing
        // was stored.
        if (!credentials) {
            if (!text.empty()) KivLogger::error("could not convert credentials");
            return {};
        }
        // This account enters the store before the server answers. A record with the same "userId"
        // in the answer then updates it and does not add another.
        processPotentialAccountData(*credentials);
        return toText(member(*credentials, "authToken"));
    });
}

LoginService::Accounts LoginService::processDeviceAnswer(const Json& answer) {
    // Apps go before accounts, since an account record refers to its apps by id. The signals are
    // released after both loops, when the links are in place.
    for (const Json& app : KivUtils::toArray(member(answer, "apps"))) Kiv::appService().processAppData(app);
    for (const Json& account : KivUtils::toArray(member(answer, "accounts"))) processPotentialAccountData(account);
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return getCachedPotentialAccounts();
}

LoginService::Accounts LoginService::getCachedPotentialAccounts(bool sortByLastConnectionTime) const {
    auto accounts = Kiv::store().getModelsOfType<KivPotentialAccount>();
    if (sortByLastConnectionTime) {
        // Latest first. Accounts with equal times keep the store's order: times 5, 9, 5 become 9,
        // 5, 5, with the two fives in the order they had.
        std::ranges::stable_sort(accounts, std::greater(), &KivPotentialAccount::lastConnectionTime);
    }
    return accounts;
}

// Takes records from single sign-on and from the device lookup alike, and gives null for one
// without "userId". It does not dispatch; processDeviceAnswer releases the signals later.
Ptr<KivPotentialAccount> LoginService::processPotentialAccountData(const Json& record) {
    using Account = KivPotentialAccount;
    const std::string id = toText(member(record, "userId"));
    if (id.empty()) return nullptr;

    const auto account = Kiv::store().getOrAddModel<Account>(id);
    records::copyKeys(*account, record,
                      {
                          {"username", "_username"},
                          {"firstName", "_firstName"},
                          {"lastName", "_lastName"},
                          {"pictureUrl", "_pictureURL"},
                          {"facebookId", "_facebookId"},
                          {"email", "_email"},
                          {"lastConnectionTime", "_lastConnectionTime"},
                          {"authAppId", "_authAppId"},
                      });
    account->changeIterableProperty(&Account::_apps, Kiv::appService().processAppIds(member(record, "appIds")));
    if (hasMember(record, "loginMethods")) {
        account->changeIterableProperty(&Account::_loginMethods, records::textsOf(record["loginMethods"]), true);
    }
    // A token that differs from the stored one is what adds single sign-on as a login method, even
    // if the record's "loginMethods" does not name it.
    if (hasMember(record, "authToken") && account->changeProperty("_authToken", record["authToken"])) {
        account->changeIterableProperty(&Account::_loginMethods, {Account::LOGIN_METHOD_SSO});
    }
    return Kiv::store().updateModel(account, false, false);
}

LoginService::Login LoginService::createUserWithEmail(const std::string& email) {
    // Bad input fails before attempt, so neither the loggingIn signal nor a tracking event goes
    // out for it.
    if (!KivUtils::isValidEmailAddress(email)) return Login::failed(KivSdkErrors::INVALID_EMAIL);
    // The lambda borrows `email` by reference. That holds because attempt calls it before
    // returning; a lambda that ran later would need its own copy.
    return attempt(BY_EMAIL, [&] { return createAccount({{"email", email}}); });
}

// Needs a Facebook session that is already open. Unlike loginWithFacebook, it does not open one,
// and fails if there is no token.
LoginService::Login LoginService::createUserWithFacebook() {
    const std::string token = Kiv::anes().facebook()->getAccessToken();
    if (token.empty()) return Login::failed(KivSdkErrors::INVALID_FB_TOKEN);
    return attempt(BY_FACEBOOK, [&] { return createAccount({{"fbToken", token}}); });
}

LoginService::Login LoginService::createUserAsAnonymous() {
    return attempt(ANONYMOUSLY, [] {
        // The flag is put into the answer here, so that completeLogin passes it on with the rest
        // of the player's data.
        return createAccount({}).map([](Json player) {
            player["isAnonymous"] = true;
            return player;
        });
    });
}

LoginService::Login LoginService::loginWithSSO(const Ptr<KivPotentialAccount>& account) {
    if (!account->canLoginWithSSO()) {
        KivLogger::warn("KivPotentialAccount( " + account->id() + " ) has no login information!");
        return Login::failed(KivSdkErrors::INVALID_INPUT);
    }
    return attempt(BY_SSO, [&] { return authenticate({{"authToken", account->_authToken}}); });
}

LoginService::Login LoginService::logInWithEmail(const std::string& email, const std::string& password) {
    if (!KivUtils::isValidEmailAddress(email)) return Login::failed(KivSdkErrors::INVALID_EMAIL);
    return attempt(BY_EMAIL, [&] {
        // The request carries a hash of the password, not the password itself.
        return authenticate({{"email", email}, {"passwordHash", KivPasswordUtil::hash(password)}});
    });
}

LoginService::Login LoginService::logInWithEmailToken(const std::string& token) {
    // Tracked under the same method as a login with email and password.
    return attempt(BY_EMAIL, [&] { return authenticate({{"emailToken", token}}); });
}

LoginService::Login LoginService::loginWithFacebook(const std::string& emailToPair,
                                                    const std::string& expectedAccountId) {
    // A failed step skips those after it, so with the wrong Facebook account no authentication
    // request is sent. The inner lambdas copy the strings because they run once Facebook has
    // answered, when the arguments may be gone.
    return attempt(BY_FACEBOOK, [&] {
        return openFacebookSession()
            .chain(unowned, [expectedAccountId] { return checkFacebookAccount(expectedAccountId); })
            .chain(unowned, [emailToPair] { return authenticateWithFacebook(emailToPair); });
    });
}

LoginService::Login LoginService::attempt(const char* method, const std::function<Future<Json>()>& fetchPlayer) {
    // Goes out before the request is made, so listeners hear of the attempt whatever its outcome.
    loggingIn.dispatch();
    Kiv::tracking().events().loginAttempt(method);
    // The player that a logout has sent away must not come back in with an answer to an earlier request, such as a
    // new login in the middle of the game that a logout overtook.
    return fetchPlayer()
        .refine(this,
                [this, logoutsBefore = logouts](const Json& answer) {
                    // If the counter was 2 at the start and a logout has made it 3, the answer is
                    // dropped before completeLogin can store anything, and the attempt is tracked
                    // as a login error.
                    if (logouts != logoutsBefore) return Either<Ptr<KivMe>>::Left(KivSdkErrors::REQUEST_PURGED);
                    return completeLogin(answer);
                })
        .onSuccess(this, [method](const Ptr<KivMe>& me) { Kiv::tracking().events().loginSuccess(method, me->id()); })
        .onError(this, [method](const Error& error) { Kiv::tracking().events().loginError(method, error.text()); });
}

// The order matters: the player's model is made, then its id becomes the current one, and only
// then do the signals go out, so their listeners can already ask for the current player. Data that
// gives no player fails with SERVER_ERROR and leaves the current id alone.
Either<Ptr<KivMe>> LoginService::completeLogin(const Json& answer) {
    const auto me = Kiv::accountService().processMeData(answer);
    if (!me) return Either<Ptr<KivMe>>::Left(KivSdkErrors::SERVER_ERROR);
    Kiv::setMeID(me->id());
    Kiv::signalQueue().releaseSignalDispatchQueue();
    loggedIn.dispatch(me);
    return Either<Ptr<KivMe>>::Right(me);
}

Future<std::string> LoginService::logOut() {
    // Counted even when nobody is logged in, so a logout during a first login also makes attempt
    // drop its answer.
    ++logouts;
    const auto me = Kiv::me();
    if (!me) {
        // With no player there is nothing to send or reset. Listeners get loggedOut without
        // loggingOut, and the future succeeds with an empty id.
        loggedOut.dispatch();
        return Future<std::string>::completed();
    }
    // Dispatched while the player and the store are still there, so listeners can make use of them
    // one last time.
    loggingOut.dispatch();
    // Earlier calls are purged before the logout request is made; purging afterwards would take
    // that request with them.
    ServerRequest::purgeCalls();
    KivSDKRequest::purgeCalls();

    // Sent before the reset, while there is a token to send.
    Json device;
    Kiv::tools().applyDeviceIDs(device);
    const auto request = KivSDKRequest::call("/user/account/logout", device);
    // Otherwise readStoredCredentials would offer the same account again from the stored entry.
    if (const auto singleSignOn = Kiv::anes().singleSignOn()) singleSignOn->removeLoginCredentials();
    Kiv::reset();

    // Runs for success and failure alike, since the reset has already happened: loggedOut goes out
    // in both cases, and a failure only tells that the server's side went wrong. The id is copied
    // beforehand for the result.
    return request.mapResult(this, [this, id = me->id()](const Either<Json>& result) {
        loggedOut.dispatch();
        return result.isRight() ? Either<std::string>::Right(id) : Either<std::string>::Left(result.getLeft());
    });
}

Future<Json> LoginService::sendResetPasswordForEmail(const std::string& email) {
    // Fails without a request while no app is known.
    if (!Kiv::app()) return Future<Json>::failed();
    return KivServerRequest::call("/user/account/password/reset", {{"email", email}});
}

Signal<Ptr<KivPotentialAccount>>& LoginService::addedPotentialAccount() const {
    return Kiv::store().added<KivPotentialAccount>();
}

Signal<Ptr<KivPotentialAccount>>& LoginService::updatedPotentialAccount() const {
    return Kiv::store().updated<KivPotentialAccount>();
}

Signal<Ptr<KivPotentialAccount>>& LoginService::changedPotentialAccount() const {
    return Kiv::store().changed<KivPotentialAccount>();
}

}  // namespace kivsdk
