/*
 * Plays whole journeys over the home screen: the settings, the questions asked before leaving, and
 * the cards. The fixture signs a player in, and the tests tap their way through by picture, label
 * or point. Outcomes are often read away from the screen, in the server's save, the opened
 * addresses or the device's log.
 */
#include "logic/managers/game/GameManager.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/controls/SettingsView.h"
#include "ui/popups/CardPopup.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OverHome : public Journey {
protected:
    OverHome() {
        player.signIn();
        player.holdWonders();
    }

    void choose(const std::string& settingKey) {
        player.tapPicture("settings_btn");
        // The settings get half a second to open before an entry is tapped.
        player.wait(500ms);
        player.tap(L(settingKey));
    }

    bool tracked(const std::string& action) const {
        // The pattern stops inside the action's value, so an action is matched by its beginning.
        return player.device->logged(R"("type":"Fast Forward","action":")" + action);
    }
};

TEST_F(OverHome, TheMusicSwitchIsSavedAtOnceAndTheVeilCloses) {
    choose("settings_7");
    player.waitForText(L("settings_8"));
    // The label changes first; this wait gives the save time to reach the server.
    player.wait(500ms);
    EXPECT_EQ(toText(player.servers.saveOf(player.me)["musicOn"]), "false");

    player.tap(Point{10, 10});
    player.waitForNo<SettingsView>(300ms);
}

TEST_F(OverHome, HelpAndLogoutAskFirst) {
    choose("settings_4");
    EXPECT_TRUE(player.device->openedUrls.empty());
    player.tap("OK");
    player.waitForNo<SettingsView>();
    player.wait(500ms);
    EXPECT_THAT(player.device->openedUrls, ElementsAre(settings().helpDesk));

    choose("settings_5");
    player.tap(L("button_cancel"));
    player.wait(500ms);
    // Cancelling must leave the game running, and the next steps open the settings again.
    EXPECT_TRUE(GameManager::initiated);

    choose("settings_5");
    player.wait(500ms);
    player.tap("Log out");
    player.waitUntil("the logout", [] { return !GameManager::initiated; });
}

TEST(SettingsInFrench, TheLogoutQuestionIsAskedInFrench) {
    // The test makes its own player, because the fixture signs its player in before a test could
    // choose the language.
    Player player({.french = true});
    player.signIn();
    player.holdWonders();
    player.tapPicture("settings_btn");
    player.wait(500ms);
    player.tap("Se déconnecter");
    player.wait(500ms);
    // Shows that the text really is French; the next check would also pass if an English question
    // were on screen.
    EXPECT_THAT(L("settings_5a"), HasSubstr("déconnecter"));
    EXPECT_TRUE(player.sees(L("settings_5a")));
    player.tap("Se déconnecter");
    player.waitUntil("the logout", [] { return !GameManager::initiated; });
}

TEST_F(OverHome, ACardShieldsTheScreenAndLeavesBeforeItActs) {
    // Starts as true so that a callback that never runs fails the test as well.
    bool shownWhileActing = true;
    ViewController::displayGrantFriendsListPopup({unowned, [&] { shownWhileActing = bool(player.find<CardPopup>()); }});
    player.expectScreen<CardPopup>("grant-friends-list");
    player.tap(Point{40, 45});
    EXPECT_FALSE(player.find<SettingsView>());
    player.tap("Ok");
    EXPECT_FALSE(shownWhileActing);

    player.tapPicture("qMark_icon");
    player.tap(L("more_info"));
    EXPECT_THAT(player.device->openedUrls, ElementsAre(settings().helpDesk + "/hc/en-us/sections/game-guides"));
}

TEST_F(OverHome, TheUpgradesInvitationTracksItsAnswer) {
    ViewController::displayUpgradesInvitePopup("Short of luck");
    player.tapPicture("tips_close");
    player.waitForNo<CardPopup>();
    EXPECT_TRUE(tracked("show") && tracked("ignore"));
    // Checked before the second invitation, whose button does log a click.
    EXPECT_FALSE(tracked("click"));

    ViewController::displayUpgradesInvitePopup("Short of luck");
    player.tap(L("get_luck"));
    EXPECT_TRUE(tracked("click"));
    EXPECT_FALSE(tracked("purchased"));
}

}  // namespace
}  // namespace test
