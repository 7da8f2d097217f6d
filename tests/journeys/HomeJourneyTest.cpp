/*
 * Plays a newcomer's first minute and a later return, then a busy home screen with gifts waiting.
 * The first test spreads its story over two processes, so whatever the second one finds again must
 * have been saved before the first one ended. The second test starts from a ready-made saved game,
 * with gifts sent before the sign-in.
 */
#include "logic/managers/game/ProfileManager.h"
#include "support/ui/Journey.h"
#include "ui/controls/HomePendingGiftsView.h"
#include "ui/controls/SettingsView.h"
#include "ui/popups/GoalHelpPopup.h"
#include "ui/screens/HomeScreen.h"

namespace test {
namespace {

void tapForLuck(Player& player, int times) {
    for (int tap = 0; tap < times; ++tap) {
        player.tapPicture("luckBtn");
        player.wait(60ms);
    }
}

// On a fresh device, as a newcomer who skips the tutorial and signs in from its last step.
void playTheFirstMinute() {
    Player player;
    player.launch();
    player.tap(L("tutorial_4"));
    player.tap(L("sign_in_1"));
    player.expectScreen<HomeScreen>("home-first");
    EXPECT_TRUE(player.sees("Zorod"));

    player.tapPicture("qMark_icon");
    player.expectScreen<GoalHelpPopup>("home-goal-help");
    EXPECT_TRUE(player.sees("15"));
    player.tapPicture("tips_close");
    player.waitForNo<GoalHelpPopup>();

    // Stops one tap short of the goal of 15, so the button that collects 100 must not show yet.
    // The fifteenth tap below brings it.
    tapForLuck(player, 14);
    player.shot("home-tapping");
    EXPECT_TRUE(player.heard("zindy_button_tap12"));
    EXPECT_TRUE(player.sees(fmt::format("+{}", ProfileManager::totalLps())));
    EXPECT_FALSE(player.sees(L("collect_1") + " 100"));

    tapForLuck(player, 1);
    player.wait(1200ms);
    player.shot("home-goal-reached");
    // Read right before collecting, so that luck from the taps does not count towards the 100.
    const double luckBefore = ProfileManager::luck();
    player.tap(L("collect_1") + " 100");
    EXPECT_GE(ProfileManager::luck(), luckBefore + 100);
    player.wait(300ms);
    player.shot("home-goal-claimed");
    EXPECT_TRUE(player.sees(L("goal") + " 2"));

    player.tapPicture("settings_btn");
    player.expectScreen<SettingsView>("settings");
    player.tap(L("settings_2"));
    player.tap(L("settings_6"));
    player.waitForNo<SettingsView>();
    player.saveNow();
}

TEST(HomeJourney, ANewPlayerFindsItAllAtTheNextStart) {
    inOwnProcess(playTheFirstMinute);

    Player player({.later = 1h});
    player.launchToHome();
    player.waitForText("Zorod");
    EXPECT_TRUE(player.sees(L("goal") + " 2"));
    // Fifteen taps of at least 1 each and the collected 100 make 115.
    EXPECT_GE(ProfileManager::luck(), 115);

    // Forgets the sounds of the start, so that the check below covers only the taps from here on.
    player.device->sounds.played.clear();
    tapForLuck(player, 1);
    player.tapPicture("settings_btn");
    player.waitForText(L("settings_3"));
    EXPECT_FALSE(player.heard("tap"));
}

TEST(HomeJourney, GiftsCoverTheGoalAndRideUpWithTheList) {
    Player player({.samples = true});
    player.servers.sendGifts(player.servers.account("Bob Ray"), player.me, "1001", 3);
    player.servers.sendGifts(player.servers.account("Cleo Fox"), player.me, "1001");
    player.signInWith({.luck = 1234567, .level = 12, .progression = 0.4, .phoenix = 2, .received = {{"1001", 400}}});
    player.wait(3s);
    // Three gifts from Bob and one from Cleo.
    EXPECT_TRUE(player.sees("4 " + L("home_pending_plural")));
    tapForLuck(player, 12);
    player.shot("home-busy");

    player.wait(1500ms);
    const auto band = player.waitFor<HomePendingGiftsView>();
    const double restingTop = band->globalBounds().y;
    player.scroll(300);
    player.shot("home-scrolled");
    // The list scrolls by 300, but the band must rise by byCs(125), within 1.
    EXPECT_NEAR(restingTop - band->globalBounds().y, byCs(125), 1);
    EXPECT_FALSE(player.sees(L("home_header_2")));
}

}  // namespace
}  // namespace test
