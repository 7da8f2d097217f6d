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
    player.tap("Log in with Facebook");
    EXPECT_FALSE(player.find<FacebookLoginButton>());
    player.expectScreen<LoadingAnimation>("login-waiting", 700ms);

    player.expectScreen<AlertDialog>("login-failed");
    EXPECT_TRUE(player.sees("in the Android settings"));
    EXPECT_FALSE(player.find<LoadingAnimation>());
    player.tap("Ok");

    player.network->heal();
    player.tap("Log in with Facebook");
    player.waitFor<HomeScreen>();
}

TEST_F(Journey, TheLegalLinksOpenTheirPages) {
    player.launchToLogin();
    player.tap("Terms of Use");
    player.tap("Privacy Policy");
    player.tap(player.waitForText("By continuing")->globalBounds().center() - Point{0, 5});

    const std::string site = settings().website;
    EXPECT_EQ(player.device->openedUrls, (std::vector{site + "/terms-of-use/", site + "/privacy-policy/"}));
    EXPECT_TRUE(player.find<FacebookLoginButton>());
}

}  // namespace
}  // namespace test
