/*
 * These tests drive the login screen through a Player: launch to login, tap texts, then look at
 * what is shown or which pages were opened. The alert tests share one helper and differ in the
 * device they simulate. The sign-in test breaks the network first and heals it later, so one run
 * covers failure and recovery.
 */
#include "nativeExtensions/NativeAlert.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"
#include "platform/desktop/AlertDialog.h"
#include "support/ui/Journey.h"
#include "ui/controls/FacebookLoginButton.h"
#include "ui/graphics/LoadingAnimation.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LoginScreen.h"

namespace test {
namespace {

// An alert's box and title measure their design sizes at the game's content scale, as the game's own views do.
void expectAnAlertAtTheContentScale(Player& player) {
    player.launchToLogin();
    nativeExtensions::NativeAlert::instance().showAlert("Oops", L("alert_session_expired"), "OK", {},
                                                        L("button_cancel"));
    const auto alert = player.waitFor<AlertDialog>();
    player.wait(200ms);
    player.shot("alert");
    // The two buttons lie side by side across the box, so their widths add up to its design width.
    // Buttons outside the alert are left out.
    double width = 0;
    for (const auto& button : player.findAll<Button>()) {
        if (alert->contains(*button)) width += button->width();
    }
    EXPECT_EQ(width, byCs(540));
    EXPECT_EQ(player.findText("Oops")->format().size, byCs(34));
}

// Content scale 1: the sizes as drawn, 540 and 34 pixels.
TEST(Alerts, OnAPhoneAnAlertKeepsItsDesignSizes) {
    Player player;
    expectAnAlertAtTheContentScale(player);
}

// Content scale 0.5 in a window of 768 x 1024, where fitting the stage would give 0.9.
TEST(Alerts, OnATabletAnAlertIsScaledAsTheGamesContent) {
    Player player({.tablet = true});
    expectAnAlertAtTheContentScale(player);
}

TEST_F(Journey, AFailedSignInGivesTheButtonBack) {
    player.launchToLogin();
    player.expectScreen<LoginScreen>("login");

    // The failure takes two seconds to arrive, which leaves the waiting animation on screen for
    // the look at 700 ms.
    player.network->inject("sdk.", {.delay = 2s, .unreachable = true});
    player.tap(L("sign_in_1a"));
    EXPECT_FALSE(player.find<FacebookLoginButton>());
    player.expectScreen<LoadingAnimation>("login-waiting", 700ms);

    player.expectScreen<AlertDialog>("login-failed");
    EXPECT_TRUE(player.sees(text::replaceFirst(L("alert_signin_error"), "iOS", "Android")));
    EXPECT_FALSE(player.find<LoadingAnimation>());
    player.tap("Ok");

    // Without this the second attempt would meet the same injected failure and never reach home.
    player.network->heal();
    player.tap(L("sign_in_1a"));
    player.waitFor<HomeScreen>();
}

TEST_F(Journey, TheLegalLinksOpenTheirPages) {
    player.launchToLogin();
    player.tap(L("sign_in_3b"));
    player.tap(L("sign_in_3d"));
    // This third text is tapped as well, yet just two pages may have been opened.
    player.tap(player.waitForText(L("sign_in_3a"))->globalBounds().center() - Point{0, 5});

    const std::string site = settings().website;
    EXPECT_EQ(player.device->openedUrls, (std::vector{site + "/terms-of-use/", site + "/privacy-policy/"}));
    EXPECT_TRUE(player.find<FacebookLoginButton>());
}

}  // namespace
}  // namespace test
