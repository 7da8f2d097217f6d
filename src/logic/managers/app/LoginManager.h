#pragma once

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"

namespace logic {

// Runs one login attempt for each tap on the sign-in button. The game goes on through the SDK's `loggedIn` signal;
// the attempt's result only serves the view that started it.
class LoginManager {
public:
    // Makes the account when there is none. Fails without a value.
    static Future<> loginWithFacebook();
    // Tracks the failure, explains a refusal by the system, and fails the latest attempt.
    static void onLoginWithFacebookError(const Error& error = {});
};

}  // namespace logic
