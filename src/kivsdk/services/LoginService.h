#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/services/models/KivPotentialAccount.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// Logs the player in to the SDK backend and out again, and knows the accounts that can be used on this device.
class LoginService : public SingleService<LoginService> {
public:
    using Login = Future<Ptr<KivMe>>;
    using Accounts = std::vector<Ptr<KivPotentialAccount>>;

    LoginService() : SingleService("LoginService should only be accessed via Kiv.loginService") {}

    // Waits for the configuration, and fails when no player is known then.
    Future<> isUserLoggedIn() const;

    // The latest connection first.
    Future<Accounts> getPotentialAccounts();
    Accounts getCachedPotentialAccounts(bool sortByLastConnectionTime = true) const;
    Ptr<KivPotentialAccount> processPotentialAccountData(const Json& record);

    Login createUserWithEmail(const std::string& email);
    // Needs the Facebook session that a `loginWithFacebook` has left open.
    Login createUserWithFacebook();
    Login createUserAsAnonymous();

    Login loginWithSSO(const Ptr<KivPotentialAccount>& account);
    Login logInWithEmail(const std::string& email, const std::string& password);
    Login logInWithEmailToken(const std::string& token);
    // `expectedAccountId` is a Facebook id. An empty text is none.
    Login loginWithFacebook(const std::string& emailToPair = {}, const std::string& expectedAccountId = {});

    // Forgets the player at once, and succeeds with their id when the backend has been told. A login under way then
    // fails with "REQUEST_PURGED" rather than bring a player in after the logout.
    Future<std::string> logOut();
    Future<Json> sendResetPasswordForEmail(const std::string& email);

    Signal<Ptr<KivPotentialAccount>>& addedPotentialAccount() const;
    Signal<Ptr<KivPotentialAccount>>& updatedPotentialAccount() const;
    Signal<Ptr<KivPotentialAccount>>& changedPotentialAccount() const;

    Signal<> loggingIn;
    Signal<Ptr<KivMe>> loggedIn;
    // While the player is still there. Whatever belongs to one player ends here.
    Signal<> loggingOut;
    // When the logout request has a result of any kind. The next player may have logged in by then.
    Signal<> loggedOut;

private:
    Future<std::string> readStoredCredentials();
    Accounts processDeviceAnswer(const Json& answer);
    // Announces and tracks an attempt, and logs in with the player record that `fetchPlayer` brings.
    Login attempt(const char* method, const std::function<Future<Json>()>& fetchPlayer);
    Either<Ptr<KivMe>> completeLogin(const Json& answer);

    // Logouts begun so far, so that an attempt knows whether one came while it was under way.
    uint64_t logouts = 0;
};

}  // namespace kivsdk
