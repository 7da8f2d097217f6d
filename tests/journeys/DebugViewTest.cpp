/*
 * Works the debug panel through the screen as a player would, then compares the game managers'
 * state with what was asked for. The fixture signs in at level 2 and leaves the panel open, so a
 * test starts inside it. Luck and grants are checked while the panel is up, whereas a chosen
 * level, upgrade, wonder or challenge is checked after close().
 */
#include "ui/overlays/DebugView.h"

#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/WondersManager.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "support/ui/Journey.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/overlays/wonders/Wonder.h"
#include "ui/popups/PopupView.h"

namespace test {
namespace {

class DebugPanel : public Journey {
protected:
    DebugPanel() {
        // Set before the sign-in, so that the session starts with the account already listed.
        player.device->configured.debugAccounts = {player.me.facebookId};
        player.signInWith({.level = 2, .tipsClosed = true});
        open();
    }

    void open() {
        // The point is read once, so the second tap does not depend on finding the title again.
        const Point title = player.waitForText("ZindyKiv")->globalBounds().center();
        player.tap(title);
        player.tap(title);
        player.waitFor<DebugView>();
    }

    void close() {
        player.tap(Point{5, sH() - 5});
        EXPECT_FALSE(player.find<DebugView>());
    }

    void enterId(const std::string& id) {
        player.waitFor<TextInput>().tap();
        player.type(id);
    }

    // Beside the thumb, which moves ten levels up.
    void pageSlider() {
        const Rect track = player.find<Slider>()->globalBounds();
        player.tap(Point{track.right() - 1, track.center().y});
    }

    void dismissPopup() {
        player.tap(player.center());
        player.waitForNo<PopupView>();
    }
};

TEST_F(DebugPanel, LuckComesAtOnceAndGiftPointsAtTheClosing) {
    EXPECT_FALSE(WondersManager::isWaiting());
    // The element type is deduced from the first entry, which is why the others can be bare
    // braces.
    for (const auto& [label, amount] : {std::pair{"1 M", 1e6}, {"100 M", 1e10}, {"100 T", 1e14}}) {
        const double before = ProfileManager::luck();
        player.tap(label);
        EXPECT_NEAR(ProfileManager::luck() - before, amount, 100) << label;
    }
    // The three grants add up to 100,010,001,000,000, hence a figure that starts with 100.
    EXPECT_TRUE(player.sees("Luck : 100"));

    pageSlider();
    EXPECT_TRUE(player.sees("Level 12 / XP : "));
    // Reset takes back the slider's choice, so this closing leaves the level at 2. The second
    // visit closes without it.
    player.tap("Reset");
    EXPECT_TRUE(player.sees("Level 2 / XP : "));
    close();
    EXPECT_EQ(ProfileManager::levelInt(), 2);
    EXPECT_TRUE(WondersManager::isWaiting());

    player.wait(1s);
    open();
    pageSlider();
    player.expectScreen<DebugView>("debug");
    EXPECT_EQ(ProfileManager::levelInt(), 2);
    close();
    // Levels are indexed from zero: index 11 is the level 12 that the slider showed, and the
    // player lands on its lowest xp.
    EXPECT_EQ(ProfileManager::xp(), LevelsManager::getLevelByIndex(11)->xpMin());
}

TEST_F(DebugPanel, AnIdGrantsAnUpgradeOrPlaysAWonder) {
    enterId("zindy.");
    EXPECT_TRUE(player.sees("No Wonder, Challenge, or Upgrade found with id : zindy."));
    // Typed after the text already in the field, which makes the id zindy.1.
    player.type("1");
    EXPECT_TRUE(player.sees("Upgrade id: zindy.1 name: "));
    close();
    player.wait(1s);
    EXPECT_GT(UpgradesManager::alwaysZindyExpiresOn(), 0);

    open();
    enterId("3002");
    player.expectScreen<DebugView>("debug-id");
    EXPECT_TRUE(player.sees("Wonder id: 3002 name: { 3002 , "));
    close();
    EXPECT_EQ(player.waitFor<Wonder>(3s)->wonderModel->id(), "3002");
}

TEST_F(DebugPanel, AnIdPlaysAChallenge) {
    enterId("2001");
    EXPECT_TRUE(player.sees("Challenge id: 2001"));
    close();
    player.waitFor<GiftsOpeningOverlay>(1s);
    // The condition also acts: it taps the centre before each look, which carries the opening
    // forward until the challenge's wonder is there.
    player.waitUntil(
        "the challenge",
        [this] {
            player.tap(player.center());
            return player.find<Wonder>() != nullptr;
        },
        20s);
    EXPECT_EQ(player.find<Wonder>()->wonderModel->id(), "2001");
}

TEST_F(DebugPanel, ShowsTheDeckGrantsTheVariationsAndResetsAll) {
    player.tap("Wonder Deck");
    player.expectScreen<PopupView>("debug-deck", 1s);
    EXPECT_TRUE(player.findText(WondersManager::getDeckCopy().front()->toString()));
    dismissPopup();

    player.tap("Grant All");
    // In each pair the first is the plain collectible, which must stay at 0, and the second a
    // variation, which gets one.
    for (const CollectibleList& family : {CollectibleList{GiftsManager::items[7], GiftsManager::items[8]},
                                          {GiftsManager::challenges[0], GiftsManager::challenges[1]},
                                          {WondersManager::wonders[0], WondersManager::wonders[1]}}) {
        EXPECT_EQ(family[0]->receivedAtCurrentPhoenix(), 0) << family[0]->id();
        EXPECT_EQ(family[1]->receivedAtCurrentPhoenix(), 1) << family[1]->id();
    }

    player.tap("Reset All");
    player.expectScreen<PopupView>("debug-reset", 1s);
    EXPECT_TRUE(player.sees("force close app & reset"));
    dismissPopup();
    // The progress is already cleared in memory here, while the game is still running.
    EXPECT_EQ(ProfileManager::xp(), 0);
    EXPECT_EQ(GiftsManager::items[8]->receivedAtCurrentPhoenix(), 0);
    close();
}

}  // namespace
}  // namespace test
