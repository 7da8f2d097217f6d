/*
 * Shows the sign-in page and runs the login. initialize builds the page, and getReady resets it
 * whenever the view is added to the stage. signIn swaps the button for the wheel until
 * LoginManager answers: success dispatches complete, and an error brings the button back with an
 * alert.
 */
#include "ui/overlays/welcome/LoginView.h"

#include "kivsdk/Kiv.h"
#include "logic/managers/app/LoginManager.h"
#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DeviceUtils.h"
#include "platform/core/Text.h"
#include "ui/controls/FacebookLoginButton.h"
#include "ui/controls/SignInFooterLabel.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/graphics/GradientBackground.h"
#include "ui/graphics/LoadingAnimation.h"
#include "ui/popups/DialogPopupManager.h"

namespace ui {

LoginView::LoginView(bool fromWelcome) : fromWelcome(fromWelcome) {
    // Whatever reaches past the stage, such as the background's margin, is cut off.
    setClipRect({0, 0, stageWidth, stageHeight});
}

void LoginView::init() {
    addedToStage.add(this, &LoginView::getReady);
    Kiv::initialize().onSuccess(this, [this] {
        // The content exists only once initialize has run, and this answer may come earlier.
        if (content) showContent(false);
    });
}

void LoginView::initialize() {
    if (footer) footer->setVisible(false);

    const auto bg = add<GradientBackground>(0xF47121, 0xFDAC2E);
    bg->setTouchable(false);
    coverWithMargin(*bg, sW(), sH());

    buildContent();
    // Kept outside the content, so centring the content does not move it; showContent has to
    // switch both.
    legalLinks = add<SignInFooterLabel>();
    legalLinks->setY(stageHeight - byCs(100));
}

void LoginView::buildContent() {
    content = add<Container>();
    const auto headline =
        content->addChild(makeLabel(L("tutorial_23a"), Fonts::KLINIC_BOOK, 56, Colors::WHITE, Align::Center, -8));
    headline->setWidth(stageWidth - byCs(50));

    const auto picture = content->addChild(Assets::getImage("loginAssets"));
    picture->setTouchable(false);
    placeBelow(*picture, *headline, byCs(20));

    signInButton = content->add<FacebookLoginButton>(fromWelcome);
    signInButton->triggered.add(this, &LoginView::signIn);
    placeBelow(*signInButton, *picture, byCs(20));

    const auto explanation =
        content->addChild(makeLabel(L("sign_in_2"), Fonts::AVENIR_MEDIUM, 28, Colors::WHITE, Align::Center, -4));
    explanation->setWidth(byCs(510));
    explanation->setY(signInButton->y() + byCs(120));

    for (const auto& part : content->children()) centerX(*part, stageWidth / 2);
    centerY(*content, stageHeight / 2 - byCs(30));

    // The wheel comes after the centring, so it does not count towards the content's height and
    // finds the button at its final place.
    wheel = content->add<LoadingAnimation>();
    wheel->setTouchable(false);
    wheel->setPosition(signInButton->bounds().center());
}

void LoginView::getReady() {
    showContent(true);
    showWheel(false);
}

void LoginView::showContent(bool shown) {
    content->setVisible(shown);
    legalLinks->setVisible(shown);
}

void LoginView::showWheel(bool shown) {
    wheel->setVisible(shown);
    // Just one of the two is visible, so the button cannot be tapped again while a login is
    // running.
    signInButton->setVisible(!shown);
}

void LoginView::signIn() {
    showWheel(true);
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_LOGIN_ATTEMPT);
    LoginManager::loginWithFacebook()
        .onSuccess(this, &LoginView::onLoginSuccess)
        .onError(this, &LoginView::onLoginError);
}

void LoginView::onLoginSuccess() {
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_LOGIN_SUCCESS);
    // The wheel keeps turning here, as the view expects to be left.
    complete.dispatch();
}

void LoginView::onLoginError() {
    showWheel(false);
    const std::string message = L("alert_signin_error");
    // The text is written for iOS; on Android, the first mention of that name is replaced.
    DialogPopupManager::showAlert(
        L("error"), DeviceUtils::isAndroid() ? text::replaceFirst(message, "iOS", "Android") : message, "Ok");
}

}  // namespace ui
