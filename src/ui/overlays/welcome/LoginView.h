#pragma once

#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

class FacebookLoginButton;
class LoadingAnimation;
class SignInFooterLabel;

// Asks the player to sign in with Facebook: the tutorial's last step, and all that the login screen holds. It only
// reports a success; the start-up chain leads on to the home screen.
class LoginView : public WelcomeStep {
public:
    explicit LoginView(bool fromWelcome = false);
    void init() override;

protected:
    void initialize() override;

private:
    void buildContent();
    void getReady();
    void showContent(bool shown);
    void showWheel(bool shown);
    void signIn();
    void onLoginSuccess();
    void onLoginError();

    const bool fromWelcome;
    Ptr<Container> content;
    Ptr<FacebookLoginButton> signInButton;
    Ptr<LoadingAnimation> wheel;
    Ptr<SignInFooterLabel> legalLinks;
};

}  // namespace ui
