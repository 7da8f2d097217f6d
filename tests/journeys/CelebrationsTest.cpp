/*
 * Plays the full-screen celebrations through the real interface: a new level, a completed family,
 * and the bot that breaks and is repaired. Each test prepares a saved game that is one gift or one
 * bundle away from the event, signs in, triggers it by tapping and then follows the overlays to
 * the screen they lead to. The helpers build on each other, and signing in has to come first,
 * because gift names and models are looked up by id afterwards. Several taps are made too early on
 * purpose, to show that an unfinished animation cannot be dismissed.
 */
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "nativeExtensions/DeviceCapabilities.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/controls/PendingGiftView.h"
#include "ui/overlays/FamilyCompleteOverlay.h"
#include "ui/overlays/LevelinUpOverlay.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/overlays/opening/GiftsOpeningRecapView.h"
#include "ui/overlays/zorod/ZorodBreakingOverlay.h"
#include "ui/overlays/zorod/ZorodBrokenOverlay.h"
#include "ui/overlays/zorod/ZorodRepairedOverlay.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/HomeScreen.h"

namespace test {
namespace {

class Celebrations : public Journey {
protected:
    // Works on its own copy of the save, so the caller's stays unchanged. Tips are marked as
    // closed to keep them from covering what the test wants to tap.
    void signInWith(SavedGame save) {
        save.tipsClosed = true;
        player.signInWith(save);
        player.holdWonders();
    }

    void giftZorod() {
        player.tap("Zorod");
        // The gift can only be tapped once the home screen has gone.
        player.waitForNo<HomeScreen>();
        player.tap(GiftsManager::getGiftById("1001")->name);
    }

    void tapBundle() {
        // The bundle can take minutes to arrive, hence the long limit. After the pause it is
        // looked up once more, so that the tap goes to the view that is showing by then.
        player.waitFor<PendingGiftView>(10min);
        player.wait(1500ms);
        player.waitFor<PendingGiftView>().tap();
    }

    // Goes through the whole opening, from the bundle to the recap, and returns when the overlay
    // has closed. What the gifts trigger comes after that.
    void openBundle() {
        tapBundle();
        player.waitFor<GiftsOpeningRecapView>();
        player.wait(3s);
        player.tap(player.center());
        player.waitForNo<GiftsOpeningOverlay>();
    }

    // Starts at 97 percent of the given level, so that a single gift to the bot carries the player
    // into the next one.
    void levelUpFrom(int level) {
        signInWith({.luck = 1e9, .level = level, .progression = 0.97});
        giftZorod();
        player.waitFor<LevelinUpOverlay>();
    }

    bool tracked(const std::string& action, const std::string& state) {
        // Action and state are searched for as one piece, so an action logged with a different
        // state does not count.
        return player.device->logged(fmt::format(R"("action":"{}","state":"{}")", action, state));
    }

    static std::string screenId() { return ViewController::getCurrentScreen()->screenId(); }
};

TEST_F(Celebrations, ANewLevelShowsWhatItUnlocks) {
    levelUpFrom(3);
    player.expectScreen<LevelinUpOverlay>("level-up-entering", 800ms);
    player.expectScreen<LevelinUpOverlay>("level-up-turning", 450ms);
    player.tap(player.center());  // Too early.
    // The overlay is still there after the early tap, which shows that the tap was ignored.
    player.expectScreen<LevelinUpOverlay>("level-up", 2s);
    EXPECT_TRUE(player.sees(ProfileManager::level()->name));
    EXPECT_FALSE(player.sees(ProfileManager::previousLevel()->name));
    EXPECT_TRUE(player.sees(L("home_level_up_3")));

    player.tap(player.center());
    player.waitForNo<LevelinUpOverlay>(400ms);
    // This level brings no popup, in contrast to level ten in the next test.
    EXPECT_FALSE(player.find<PopupView>());
}

TEST_F(Celebrations, LevelTenLeavesItsBackgroundToTheDailyBoostPopup) {
    levelUpFrom(9);
    // Waits until the overlay accepts taps; an earlier one would have no effect and the popup
    // would not come.
    player.wait(2100ms);
    player.tap(player.center());
    const auto popup = player.expectScreen<PopupView>("level-ten-popup");
    EXPECT_FALSE(player.find<LevelinUpOverlay>());
    EXPECT_TRUE(player.sees(L("daily_boost_1")));
    // Samples the bottom left corner, away from the popup itself: the overlay is gone, but its
    // background colour has to remain, within a tolerance of 20.
    EXPECT_TRUE(sameColor(player.pixel(2, sH() - 2), 0x2F375C, 20));

    popup.tap();
    player.waitForNo<PopupView>(400ms);
}

TEST_F(Celebrations, AHatchedPhoenixIsTheLevelsReward) {
    signInWith({.level = 50, .phoenix = 1});
    // Only taps the bundle: here an egg with its own button comes up, so there is no wait for the
    // recap.
    tapBundle();
    player.tap(L("phoenix_egg_4"));
    player.expectScreen<LevelinUpOverlay>("level-up-phoenix", 4s);
    // The save starts with the first phoenix, so hatching the egg leads to the name of the second.
    EXPECT_TRUE(player.sees(L("phoenix_name_2")));
}

TEST_F(Celebrations, EachCompletedFamilyIsCelebratedAndPaysAFreeUpgrade) {
    SavedGame save{.level = 3};
    const auto sender = player.servers.account("Bob Ray");
    for (const std::string family : {"1001", "1003"}) {
        // The empty suffix is the regular gift itself. With a to e it makes six of seven, and the
        // f that is sent completes the family. Two families are prepared in this way to get two
        // celebrations from one bundle.
        for (const auto* letter : {"", "a", "b", "c", "d", "e"}) save.received[family + letter] = 1;
        player.servers.sendGifts(sender, player.me, family + "f");
    }
    signInWith(save);
    openBundle();

    player.expectScreen<FamilyCompleteOverlay>("family-complete-fanning", 1500ms);
    player.expectScreen<FamilyCompleteOverlay>("family-complete-diamonds", 1100ms).tap();  // Too early.
    const auto first = player.expectScreen<FamilyCompleteOverlay>("family-complete", 2500ms);
    // The upgrade is credited while the celebration is still open, so closing it is not what pays.
    EXPECT_EQ(UpgradesManager::freeUpgrades.size(), 1u);
    first.tap();

    player.wait(5500ms);
    const auto second = player.waitFor<FamilyCompleteOverlay>();
    // Both overlays have the same type; comparing the objects shows that this is a new one and not
    // the first still standing.
    EXPECT_NE(second.get(), first.get());
    second.tap();
    player.waitForNo<FamilyCompleteOverlay>(300ms);
    // The button's picture contains its caption, so its name ends with the language.
    player.tapPicture("header_upgrades_btn_" + LocalizationManager::localeID());
    player.waitForText(L("claim_now"));
    EXPECT_EQ(UpgradesManager::freeUpgrades.size(), 2u);
}

TEST_F(Celebrations, TheBreakingBotSendsThePlayerToRealFriends) {
    RecordingExtension& phone = player.device->recorder(extensionId::CAPABILITIES);
    // Set before signing in, so that the device can send messages from the start. The next test
    // leaves it out, and the message button is missing there.
    phone.answers["hasSMS"] = true;
    signInWith({.luck = 1e6, .level = 5, .extra = {{"zorodRepairLevel", 1}}});
    giftZorod();
    openBundle();
    player.expectScreen<ZorodBreakingOverlay>("zorod-breaking", 1s);
    EXPECT_TRUE(tracked("display", "breaking"));

    player.tap(L("zorod_breaking_3"));
    // Sending leaves the overlay open: the next tap still finds its second button, and that one
    // closes it.
    player.waitUntil("the message", [&] { return !phone.calls("sendWithSms").empty(); });
    player.tap(L("zorod_breaking_4"));
    EXPECT_FALSE(player.find<ZorodBreakingOverlay>());
    EXPECT_EQ(screenId(), AppScreen::MORE_PLAYERS_SCREEN);
    EXPECT_TRUE(tracked("send_message", "breaking"));
    EXPECT_TRUE(tracked("find_more_players", "breaking"));
}

TEST_F(Celebrations, TheBrokenBotIsRepairedAndAsksForAGift) {
    signInWith({.luck = 1e6, .level = 6, .extra = {{"zorodRepairLevel", 1}}});
    giftZorod();
    player.waitFor<ZorodBrokenOverlay>();
    // Skipping repairs nothing, which is why the second gift below meets the broken bot again.
    player.tap(L("tutorial_4"));
    EXPECT_TRUE(tracked("skip", "broken"));

    giftZorod();
    player.expectScreen<ZorodBrokenOverlay>("zorod-broken", 1s);
    EXPECT_FALSE(player.sees(L("zorod_breaking_3")));  // This device can send no message.
    player.tap(L("zorod_broken_3"));
    EXPECT_FALSE(FriendBotsManager::zorodModel()->isBroken);

    player.expectScreen<ZorodRepairedOverlay>("zorod-repaired", 1s);
    player.tap(L("zorod_repaired_3"));
    EXPECT_FALSE(player.find<ZorodRepairedOverlay>());
    // The repaired bot asks for a gift, so its button leads to the gift shop with the bot already
    // chosen as the receiver.
    EXPECT_EQ(screenId(), AppScreen::GIFTS_SCREEN);
    EXPECT_EQ(HomeScreen::selectedFriend, FriendBotsManager::zorodModel());
}

TEST_F(Celebrations, AfterALogoutTheBotsButtonsOnlyClose) {
    signInWith({.luck = 1e6, .level = 6, .extra = {{"zorodRepairLevel", 1}}});
    giftZorod();
    player.waitFor<ZorodBrokenOverlay>();
    // The session ends underneath the open overlay. The button tapped next normally opens the
    // search for players; without an account it may only close, and the login screen has to stay.
    GameManager::logout();
    player.tap(L("zorod_breaking_4"));
    player.wait(1s);
    EXPECT_FALSE(player.find<ZorodBrokenOverlay>());
    EXPECT_EQ(screenId(), AppScreen::LOGIN_SCREEN);
}

}  // namespace
}  // namespace test
