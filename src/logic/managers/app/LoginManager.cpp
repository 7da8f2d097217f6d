/*
 * Signs the player in with Facebook on iOS and Android, and with a configured email account
 * elsewhere. Each call makes an `Attempt`, which travels by value through the callbacks until a
 * step completes or fails it. On mobile, a first failure goes to `recover`, which may create the
 * user or log in again with the email; a failure of that second step ends the attempt, so there is
 * no loop.
 */
#include "logic/managers/app/LoginManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/services/LoginService.h"
#include "logic/Shell.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SimulatorFacebookToken.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DeviceUtils.h"

namespace logic {

namespace {

using Attempt = TriggerFuture<>;

// Kept only for `onLoginWithFacebookError`, which is given no attempt. The other steps carry their
// own, so a late answer can't settle a newer attempt.
Attempt latestAttempt;

void failLogin(const Attempt& attempt, const Error& error) {
    TrackingManager::trackError("facebook_login_error", "", error.text());
    if (error == KivSdkErrors::CANCELLED_BY_SYSTEM) {
        Shell::get().showAlert({.title = L("facebook_perm_denied1"), .message = L("facebook_perm_denied2")});
    }
    // The reason stays in the tracking and the log; whoever waits on the attempt learns only that
    // it failed.
    attempt.fail();
}

void failCreation(const Attempt& attempt, const Error& error) {
    TrackingManager::trackError("facebook_create_error", "", error.text());
    attempt.fail();
}

// Completes the attempt when `login` succeeds, and otherwise goes on with `onFailure`.
void follow(const Attempt& attempt, const Future<>& login, void (*onFailure)(const Attempt&, const Error&)) {
    login.onSuccess(unowned, [attempt] { attempt.complete(); })
        .onError(unowned, [attempt, onFailure](const Error& error) { onFailure(attempt, error); });
}

void pairByEmail(const Attempt& attempt) {
    const auto loginAgain = [attempt](const Json& user) {
        follow(attempt, Kiv::loginService().loginWithFacebook(toText(member(user, "email"))), failLogin);
    };
    // Facebook supplies the email that the second login sends along, to settle the account
    // conflict.
    Kiv::anes().facebook()->getMyUserInfo({unowned, loginAgain}, {"email"});
}

void recover(const Attempt& attempt, const Error& error) {
    Logger::error("Facebook Error", error);
    if (error == KivSdkErrors::USER_NOT_FOUND) {
        follow(attempt, Kiv::loginService().createUserWithFacebook(), failCreation);
    } else if (error == KivSdkErrors::ACCOUNT_CONFLICT) {
        pairByEmail(attempt);
    } else {
        failLogin(attempt, error);
    }
}

Future<> logInTestAccount() {
    using Account = SimulatorFacebookToken;
    // Fails through the returned future, so that missing credentials take the same path through
    // `failLogin` as a refused login.
    if (Account::USERNAME().empty() || Account::PASS().empty()) return Future<>::failed(KivSdkErrors::INVALID_INPUT);
    return Kiv::loginService().logInWithEmail(Account::USERNAME(), Account::PASS());
}

}  // namespace

Future<> LoginManager::loginWithFacebook() {
    const Attempt attempt = latestAttempt = Attempt();
    if (DeviceUtils::isiOS() || DeviceUtils::isAndroid()) {
        // Ends any earlier Facebook session before the new login starts.
        Kiv::anes().facebook()->logout();
        follow(attempt, Kiv::loginService().loginWithFacebook(), recover);
    } else {
        follow(attempt, logInTestAccount(), failLogin);
    }
    return attempt;
}

void LoginManager::onLoginWithFacebookError(const Error& error) {
    // Passes a copy, because `failLogin` takes a reference and `latestAttempt` would change under
    // it if a new login began meanwhile.
    failLogin(Attempt(latestAttempt), error);
}

}  // namespace logic
