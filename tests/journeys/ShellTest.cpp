/*
 * Tests the frame around the screens: start-up, slides and history, layers above the screens,
 * background and return, and changes of account. Most tests sign in through the shared fixture,
 * call the view controller or the shell directly, and then look at the stage. Slides and game
 * state run on the player's clock, so a test must let time pass before it looks, except where it
 * checks that something happens at once. Several tests hold the wonders first, so that none comes
 * up in between.
 */
#include "logic/Shell.h"

#include "ZindyKiv.h"
#include "kivsdk/Kiv.h"
#include "logic/AppConstants.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/FriendModel.h"
#include "platform/core/Text.h"
#include "support/kivsdk/Outcome.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/controls/Badge.h"
#include "ui/controls/Footer.h"
#include "ui/controls/LoadingOverlay.h"
#include "ui/controls/PendingGiftView.h"
#include "ui/controls/TopButtons.h"
#include "ui/graphics/SplashScreen.h"
#include "ui/overlays/DebugView.h"
#include "ui/overlays/FamilyCompleteOverlay.h"
#include "ui/overlays/LevelinUpOverlay.h"
#include "ui/overlays/OverlayView.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/popups/PopupView.h"
#include "ui/screens/FriendsScreen.h"
#include "ui/screens/GiftsScreen.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LoginScreen.h"

namespace test {
namespace {

class RootView : public Journey {
protected:
    using Ids = std::vector<std::string>;

    // The account is switched between logout and sign-in, while nobody is signed in.
    void logOutAndIn(const std::string& account) {
        GameManager::logout();
        player.useAccount(account);
        player.signIn();
    }

    // The view controller drops some requests during a slide, so tests call this before asking for
    // the next screen.
    void finishSlide() {
        player.waitUntil("the end of the slide", [] { return !ViewController::transitionInProgress(); });
    }

    // Bob sends that many gifts, and the game finds them.
    void receiveGifts(int count) {
        player.servers.sendGifts(bob, player.me, "1001", count);
        player.waitUntil(
            "the gifts", [] { return !GiftsManager::pendingGiftsBundles.empty(); }, 20s);
    }

    // Needs the player of the base class, which is constructed before the fields of this class.
    const StandIn::Account bob = player.servers.account("Bob Ray");
};

TEST(Launch, TheSplashShowsFromTheTenthFrameUntilTheAssetsAreIn) {
    Player player({.manufacturer = "iOS"});
    // Adds the game to the stage by hand instead of launching it, so that the frames can be
    // counted from the very first.
    player.stage->nativeLayer().add<ZindyKiv>();
    player.runFrames(9);
    EXPECT_FALSE(player.find<SplashScreen>());
    // One more frame after the nine makes the tenth. The wait of 0s below then allows no further
    // delay.
    player.runFrames();
    EXPECT_EQ(player.waitFor<SplashScreen>(0s)->numChildren(), 1);
    player.shot("splash");

    player.expectScreen<LoadingOverlay>("start-up", 700ms);
    EXPECT_FALSE(player.find<SplashScreen>());
}

TEST_F(RootView, ALogoutAndASignInOutlastASlide) {
    player.signIn();
    EXPECT_FALSE(player.find<GradientBackground>()) << "The start-up background is still there";
    GameManager::logout();
    player.wait(100ms);
    ASSERT_TRUE(ViewController::transitionInProgress());
    // Asked for 100 ms into the slide of the logout. The history must change at once, although a
    // slide is still running 300 ms later.
    ViewController::displayHomeScreen();
    player.wait(300ms);
    ASSERT_TRUE(ViewController::transitionInProgress());
    EXPECT_EQ(ViewController::history(), Ids{"homeScreen"});

    // Interrupts once more, now back to the login. Afterwards no part of the home screen may
    // remain, and the login screen must take touches again.
    ViewController::displayLoginScreen();
    player.wait(1s);
    EXPECT_FALSE(player.find<HomeScreen>());
    EXPECT_FALSE(player.find<Footer>());
    EXPECT_TRUE(player.waitFor<LoginScreen>()->touchable());
}

TEST_F(RootView, OnlyTheLastRequestFromTheBackgroundIsShown) {
    player.signIn();
    GameManager::logout();
    // Ends the slide of the logout first, so that only the background can hold back the request
    // below.
    finishSlide();

    loop().setActive(false);
    ViewController::displayHomeScreen();
    player.wait(1s);
    EXPECT_FALSE(player.find<HomeScreen>());
    loop().setActive(true);
    // The screen must be there on the return itself, without any waiting.
    player.waitFor<HomeScreen>(0s);
}

TEST_F(RootView, ThePlayersOwnPictureIsDownloaded) {
    player.signIn();
    player.wait(200ms);
    EXPECT_TRUE(Assets::getCachedProfilePicture(player.me.facebookId));
}

TEST_F(RootView, APictureThatArrivesInTheBackgroundWaitsForTheReturn) {
    player.signIn();
    player.network->script("late.png", Bitmap(4, 4, 0xFF336699).encodePng());
    // The request goes out while the game is active, and the answer falls into the second spent in
    // the background. It must stay pending until the return.
    const Outcome picture(Assets::loadTextureFromURL("late", "https://pictures.test/late.png"));
    loop().setActive(false);
    player.wait(1s);
    EXPECT_TRUE(picture.pending());
    // The game's own download of a gift picture is held back in the same way, and found after the
    // return.
    EXPECT_FALSE(Assets::getTextureFromLocal(Assets::getVariationFile(GiftsManager::items[1]->assetName)));

    loop().setActive(true);
    EXPECT_EQ(picture.value().texture, Assets::getTexture("late"));
    EXPECT_TRUE(Assets::getTextureFromLocal(Assets::getVariationFile(GiftsManager::items[1]->assetName)));
}

TEST_F(RootView, AnOverlayTakesEveryTouchAndHoldsTheNextWonder) {
    player.signIn();
    const double luck = ProfileManager::luck();
    const auto lower = ViewController::instance().add<OverlayView>(0x000000, 0x000000);
    const auto upper = ViewController::instance().add<OverlayView>(0x000000, 0x000000);
    player.runFrames();
    player.tap(Point{sW() / 2, sH() - byCs(90)});
    // Unchanged luck shows that the tap did not reach the home screen below the overlays.
    EXPECT_EQ(ProfileManager::luck(), luck);
    EXPECT_FALSE(WondersManager::isWaiting());

    // Removing the upper overlay is enough to let the wonders go on, though the lower one is still
    // on the stage.
    upper->dispose();
    EXPECT_TRUE(WondersManager::isWaiting());

    // Brought to the front, the lower one is not new on the stage: its background does not fade in again.
    const double backgroundAlpha = lower->childAt(0)->alpha();
    ASSERT_GT(backgroundAlpha, 0);
    // Something must lie above the lower overlay, or adding it again would not move it.
    ViewController::instance().add<Quad>(10, 10);
    ViewController::instance().addChild(lower);
    EXPECT_TRUE(WondersManager::isWaiting());
    EXPECT_EQ(lower->childAt(0)->alpha(), backgroundAlpha);
}

TEST_F(RootView, PopupsToastsAndAlertsLieAboveTheLoadingIndicator) {
    player.signIn();
    Shell::get().showPopup({.gradient = {0x2D686E, 0x2F375C},
                            .picture = "popup_max_daily_bonus",
                            .picturePivotY = -50,
                            .title = L("daily_boost_4"),
                            .text = L("daily_boost_5"),
                            .panelWidth = 460});
    Shell::get().displayLoading(true);
    // Switched off again at once, the indicator is still on the stage for the next check, so the
    // popup has something to lie above.
    Shell::get().displayLoading(false);
    EXPECT_EQ(player.findAll<LoadingOverlay>().size(), 1u);
    player.expectScreen<PopupView>("popup");
    Shell::get().showToaster("A toast", "dailyBoost_reset_toaster_icon");
    bool confirmed = false;
    const Callback<> confirm{unowned, [&] { confirmed = true; }};
    Shell::get().showAlert({.title = "Oops", .message = "An alert", .rightLabel = "Retry", .onRight = confirm});
    player.wait(600ms);
    player.shot("toast-and-alert");

    // Works from the top down: alert, toast, popup. A tap would miss its target if another layer
    // covered it.
    player.tap("Retry");
    player.tap("A toast");
    player.waitFor<PopupView>().tap();
    player.waitForNo<PopupView>();
    EXPECT_TRUE(confirmed);
}

TEST_F(RootView, TheFullBoostNoticeLetsTheWondersGoOnAlsoWhenItWaitsItsTurn) {
    // Signs in at the lowest level at which the daily boost is available.
    player.signInWith({.level = AppConstants::DAILY_BOOST_LEVEL_MIN});
    // Takes the place on the stage first, so that the notice of the full boost has to queue behind
    // it.
    Shell::get().showPopup({.gradient = {0x000000, 0x000000}, .picture = "popup_max_daily_bonus", .title = "First"});
    // Each friend gets an id of its own, from 1 up to the maximum, so the last one fills the
    // boost.
    for (int index = 1; index <= AppConstants::DAILY_BOOST_MAX_FRIENDS; ++index) {
        DailyBoostManager::addToDailyBoostFriends(make<FriendModel>(Json{{"id", std::to_string(index)}}));
    }
    player.wait(1500ms);
    player.waitFor<PopupView>().tap();
    player.waitForText(L("daily_boost_4"));
    EXPECT_FALSE(WondersManager::isWaiting()) << "The notice holds the wonders at first";
    // The notice is still open here, as nothing has tapped it. The wonders must go on by
    // themselves after this time.
    player.wait(1500ms);
    EXPECT_TRUE(WondersManager::isWaiting());
}

TEST_F(RootView, NoLogLineOfASessionCarriesThePlayersTokens) {
    player.signIn();
    // Copied while signed in, because the logout comes before the log is searched.
    const std::vector<std::string> tokens = {Kiv::authToken(), FacebookManager::TOKEN};
    // An empty token is part of any line and would make the search below meaningless.
    ASSERT_THAT(tokens, testing::Each(testing::Not(testing::IsEmpty())));

    receiveGifts(2);
    player.holdWonders();
    player.wait(1500ms);
    player.waitFor<PendingGiftView>().tap();
    player.waitFor<GiftsOpeningOverlay>();
    player.wait(3s);
    player.tap(player.center());
    player.waitForNo<GiftsOpeningOverlay>();
    // One second more than the interval, so that an automatic save falls within the session.
    player.wait(AppConstants::AUTO_SAVE_INTERVAL + 1s);
    loop().setActive(false);
    player.wait(1s);
    loop().setActive(true);
    GameManager::logout();
    player.wait(1s);

    // Makes sure that the session did send such requests, since a quiet log would prove little.
    ASSERT_GT(player.network->sent("/me/apprequests").size(), 1u);
    for (const std::string& line : player.device->logLines) {
        for (const std::string& token : tokens) EXPECT_FALSE(text::contains(line, token)) << line;
    }
}

TEST_F(RootView, TheBackButtonNamesTheScreenThatItLeadsTo) {
    player.signIn();
    ViewController::displayGiftsScreen();
    ViewController::displayFriendsScreen();
    finishSlide();
    // The friends screen was dropped during the slide, so this asks for the screen already on
    // show. It must not enter the history twice.
    ViewController::displayGiftsScreen();
    EXPECT_EQ(ViewController::history(), (Ids{"homeScreen", "giftsScreen"})) << "A slide drops other requests";

    ViewController::displayFriendsScreen();
    finishSlide();
    EXPECT_EQ(ViewController::history(), (Ids{"homeScreen", "giftsScreen", "friendsScreen"}));
    EXPECT_TRUE(player.sees(L("gift_shop_1a")));
    player.shot("back-button");

    player.tapBack();
    finishSlide();
    EXPECT_EQ(ViewController::history(), (Ids{"homeScreen", "giftsScreen"}));
    // On the gift screen the button carries another text than on the friends screen, because it
    // now leads home.
    player.tap(L("gift_shop_2"));
    finishSlide();
    EXPECT_EQ(ViewController::history(), Ids{"homeScreen"});
}

TEST_F(RootView, EachScreensTabsWearTheirOwnColours) {
    struct Bar {
        std::string screen;
        void (*open)();
        TopButtons::LabelColors colors;
    };
    const Bar bars[] = {
        {"collection", ViewController::displayCollectionScreen, {0xFCB728, 0xFFFFFF, 0xC5C5C5}},
        {"gift shop", ViewController::displayGiftsScreen, {0x00C2FF, 0xFFFFFF, 0xC5C5C5}},
        {"friend picker", ViewController::displayFriendsScreen, {0x00C2FF, 0xFFFFFF, 0x00C2FF}},
        {"upgrades", [] { ViewController::displayUpgradesScreen(); }, {0x46C19F, 0xFFFFFF, 0x46C19F}},
    };
    // Finds the text field that shows the button's label and returns its colour. It throws if
    // there is none, so a missing label cannot pass for a colour.
    const auto labelColor = [](const Button& button) {
        for (const auto& child : button.children()) {
            const auto field = std::dynamic_pointer_cast<TextField>(child);
            if (field && field->text() == button.label()) return field->format().color;
        }
        throw std::runtime_error("No label on the tab " + button.label());
    };
    player.signIn();
    player.holdWonders();
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.screen);
        bar.open();
        finishSlide();
        const auto tabs = player.find<TopButtons>();
        // The toggle state counts from 1 and the button index from 0: state 2 means index 1, and
        // the other tab is then index 0.
        const int selected = tabs->toggleState() - 1;
        const int other = selected == 0 ? 1 : 0;
        // Unlocks the other tab first, as it may be locked from the start, to read its plain
        // colour. Locking it again then gives the third colour.
        tabs->lockBtn(other, false);
        player.runFrames();
        EXPECT_EQ(labelColor(*tabs->getButtonByIndex(selected)), bar.colors.on);
        EXPECT_EQ(labelColor(*tabs->getButtonByIndex(other)), bar.colors.off);
        tabs->lockBtn(other);
        player.runFrames();
        EXPECT_EQ(labelColor(*tabs->getButtonByIndex(other)), bar.colors.locked);
    }
    // The collection and the upgrades lock no tab, and so have no locked skins.
    std::erase_if(player.device->logLines, [](const std::string& line) {
        return text::contains(line, "[coll_topBtn_middle_disabled]") ||
               text::contains(line, "[upgrades_topBtn_middle_disabled]");
    });
}

TEST_F(RootView, TheBackBadgeCountsWhatWaitsAtHome) {
    player.signIn();
    player.holdWonders();
    ViewController::displayGiftsScreen();
    finishSlide();
    // Looks only at badges in the top byCs(90) of the stage, since other badges may lie further
    // down. No badge there counts as 0.
    const auto backBadge = [this] {
        const auto badges = player.findAll<Badge>();
        const auto inHeader =
            std::ranges::find_if(badges, [](auto& badge) { return badge->localToGlobal().y < byCs(90); });
        return inHeader == badges.end() ? 0 : (*inHeader)->value();
    };
    // This 1 stands for the goal: once the goals are marked complete below, the badge is gone.
    EXPECT_EQ(backBadge(), 1);

    GoalsManager::allGoalsComplete = true;
    // Asks for the screen again after the field was set directly. The gifts that arrive later must
    // show without this.
    ViewController::displayGiftsScreen();
    EXPECT_EQ(backBadge(), 0);

    receiveGifts(3);
    EXPECT_EQ(backBadge(), 3);
}

TEST_F(RootView, FamiliesCompletedBeforeAnOpeningAreStillRewardedOneByOne) {
    player.signIn();
    player.holdWonders();
    receiveGifts(1);
    // Both families are reported before the opening starts, so their rewards have to wait until
    // its overlay is gone.
    ViewController::addNewFamilyComplete(GiftsManager::getGiftById("1001"));
    ViewController::addNewFamilyComplete(GiftsManager::getGiftById("1002"));

    ViewController::displayOpeningGiftsAnimation(GiftsManager::pendingGiftsBundles.front());
    player.wait(1s);
    player.waitFor<GiftsOpeningOverlay>()->dispose();
    // The upgrade is granted when an overlay appears, not when it closes: one with the first, two
    // with the second. Disposing the first must bring up the second, never both together.
    for (const size_t rewards : {1, 2}) {
        EXPECT_EQ(player.findAll<FamilyCompleteOverlay>().size(), 1u);
        EXPECT_EQ(UpgradesManager::freeUpgrades.size(), rewards);
        player.waitFor<FamilyCompleteOverlay>()->dispose();
    }
    EXPECT_FALSE(player.find<FamilyCompleteOverlay>());
}

TEST_F(RootView, TheFirstLevelUpAfterANewLoginIsCelebrated) {
    player.signIn();
    logOutAndIn("Cleo Park");
    // Exactly the lowest experience of the next level, the smallest amount that reaches it.
    ProfileManager::setXp(LevelsManager::nextLevel()->xpMin());

    // The celebration is due after 3500 ms. At 3480 ms the stage must still refuse touches, and 20
    // ms later it takes them again.
    player.wait(3480ms);
    EXPECT_FALSE(player.stage->touchable());
    EXPECT_FALSE(player.find<LevelinUpOverlay>());
    player.wait(20ms);
    EXPECT_TRUE(player.stage->touchable());
    EXPECT_TRUE(player.find<LevelinUpOverlay>());
}

TEST_F(RootView, TheDebugViewOpensOnlyForTheAllowedAccount) {
    // Taps the middle of the title twice with no wait between, then gives the view half a second
    // to open.
    const auto doubleTapTitle = [this] {
        player.wait(1s);
        for (int tap = 0; tap < 2; ++tap) player.tap(Point{sW() / 2, byCs(45)});
        player.wait(500ms);
        return player.find<DebugView>() != nullptr;
    };
    // Allows the account that the test begins with. It is signed in before Cleo, so her refusal
    // also shows that the permission does not outlast a logout.
    player.device->configured.debugAccounts = {player.me.facebookId};
    player.signIn();
    logOutAndIn("Cleo Park");
    EXPECT_FALSE(doubleTapTitle());

    logOutAndIn("Ann Lee");
    EXPECT_TRUE(doubleTapTitle());
}

}  // namespace
}  // namespace test
