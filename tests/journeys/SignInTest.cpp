#include "platform/core/Text.h"
#include "platform/desktop/AlertDialog.h"
#include "support/ui/Journey.h"
#include "ui/controls/FacebookLoginButton.h"
#include "ui/graphics/LoadingAnimation.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LoginScreen.h"

namespace test {
namespace {

TEST_F(Journey, AFailedSignInGivesTheButtonBack) {
    player.launchToLogin();
    player.expectScreen<LoginScreen>("login");

    player.network->inject("sdk.", {.delay = 2s, .unreachable = true});
    player.tap(L("sign_in_1a"));
    EXPECT_FALSE(player.find<FacebookLoginButton>());
    player.expectScreen<LoadingAnimation>("login-waiting", 700ms);

    player.expectScreen<AlertDialog>("login-failed");
    EXPECT_TRUE(player.sees(text::replaceFirst(L("alert_signin_error"), "iOS", "Android")));
    EXPECT_FALSE(player.find<LoadingAnimation>());
    player.tap("Ok");

    player.network->heal();
    player.tap(L("sign_in_1a"));
    player.waitFor<HomeScreen>();
}

TEST_F(Journey, TheLegalLinksOpenTheirPages) {
    player.launchToLogin();
    player.tap(L("sign_in_3b"));
    player.tap(L("sign_in_3d"));
    player.tap(player.waitForText(L("sign_in_3a"))->globalBounds().center() - Point{0, 5});

    const std::string site = settings().website;
    EXPECT_EQ(player.device->openedUrls, (std::vector{site + "/terms-of-use/", site + "/privacy-policy/"}));
    EXPECT_TRUE(player.find<FacebookLoginButton>());
}

}  // namespace
}  // namespace test
