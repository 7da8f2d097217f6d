/*
 * These tests play the first-launch tutorial, from its first button to the sign-in that follows
 * it. The fixture supplies the moves: wait for a step's button, tap the footer's big button, or
 * rush to the last step. Each path that leaves the tutorial, whether played through or skipped,
 * ends in expectSignInToWork, which checks that one clean step remains and that signing in reaches
 * home. Progress is also read back from the device log as milestones.
 */
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "platform/core/Text.h"
#include "support/ui/Journey.h"
#include "ui/controls/FacebookLoginButton.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/overlays/welcome/LoginView.h"
#include "ui/overlays/welcome/WelcomeGiftBox.h"
#include "ui/overlays/welcome/WelcomeItem.h"
#include "ui/overlays/welcome/WelcomePinata.h"
#include "ui/overlays/welcome/WelcomeStep1.h"
#include "ui/overlays/welcome/WelcomeStep2.h"
#include "ui/overlays/welcome/WelcomeStep3.h"
#include "ui/overlays/welcome/WelcomeStep4.h"
#include "ui/overlays/wonders/WonderGraphic.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/WelcomeScreen.h"

namespace test {
namespace {

using Names = std::vector<std::string>;

class Tutorial : public Journey {
protected:
    // The screen is asked for its footer anew on each call, as the answer is null while no footer
    // exists. Check it first where the tutorial may not have started.
    static Ptr<WelcomeFooter> footer() { return WelcomeScreen::footer.lock(); }

    void tapBigButton(int times) {
        for (int tap = 0; tap < times; ++tap) {
            player.tap(*footer()->luckButtonContainer);
            player.wait(150ms);
        }
    }

    // Answers the place of the step's button, which has had the time to spring in.
    Point waitForButton() {
        // Being touchable is not enough: while a tween still moves the button, its centre would be
        // out of date by the time of the tap.
        player.waitUntil("the step's button", [this] {
            const auto button = player.find<WelcomeButton>();
            return button && button->touchable() && !Tween::isTweening(*button);
        });
        return player.find<WelcomeButton>()->globalBounds().center();
    }

    // Plays until step 4's button is up, without a look at anything, and misses the wonder.
    Point hurryToTheLastButton() {
        player.launch();
        player.tap(waitForButton());
        player.waitFor<WelcomeStep2>();
        while (!footer()->welcomePinata->visible()) tapBigButton(1);
        // The loop taps until the piñata shows, and these nine taps then finish it. The wonder
        // that follows is left alone, and the wait for the next text outlasts it.
        tapBigButton(9);
        player.waitForText(L("tutorial_8"), 3min);
        player.tap(waitForButton());
        player.waitForNo<WelcomeStep2>();
        player.tap(waitForButton());
        player.tap(GiftsManager::items[0]->name);
        player.waitFor<WelcomeGiftBox>();
        player.wait(3s);
        player.waitFor<WelcomeGiftBox>().tap();
        return waitForButton();
    }

    void expectSignInToWork() {
        player.wait(2s);
        // A button that acted twice, or a skip that crossed a step's own ending, would leave a
        // count other than one. A failed ASSERT returns from this helper alone, so the calling
        // test goes on.
        ASSERT_EQ(player.findAll<WelcomeStep>().size(), 1u);
        EXPECT_FALSE(player.find<WelcomeFooter>());
        EXPECT_FALSE(player.sees(L("tutorial_4")));
        // The marker file must appear with the sign-in and not before it, neither at the end of
        // the tutorial nor on a skip.
        EXPECT_FALSE(markerStored());

        player.tap(L("sign_in_1"));
        player.waitFor<HomeScreen>();
        player.wait(600ms);
        EXPECT_TRUE(markerStored());
    }

    bool markerStored() const { return files::exists(player.device->folders().storage / "tutorialv3Complete.phase1"); }

    // Those tracked so far, in order, without their prefix.
    Names milestones() const {
        Names names;
        for (const std::string& line : player.device->logLines) {
            // A line with "milestoneName":"FtueWonder" splits into two parts, the second starting
            // with Wonder, which is then cut at the closing quote. Lines without the prefix stay
            // in one part and are passed over.
            const Names parts = text::split(line, "\"milestoneName\":\"Ftue");
            if (parts.size() > 1) names.push_back(text::split(parts[1], "\"")[0]);
        }
        return names;
    }
};

TEST_F(Tutorial, LeadsFromTheFirstLaunchToHome) {
    player.launch();
    player.expectScreen<WelcomeStep1>("tutorial-1-springing", 400ms);
    waitForButton();
    player.shot("tutorial-1");
    player.tap(L("tutorial_15"));
    player.expectScreen<WelcomeStep1>("tutorial-1-bursting", 450ms);

    // Taps earn luck from the start, but count only once there has been time to read.
    player.expectScreen<WelcomeStep2>("tutorial-2-button", 1700ms);
    tapBigButton(2);
    // The luck of these two taps is held back: the value is still 0 here and becomes 2 after the
    // wait.
    EXPECT_EQ(footer()->getLuckValue(), 0);
    player.wait(1500ms);
    EXPECT_EQ(footer()->getLuckValue(), 2);
    tapBigButton(4);
    player.shot("tutorial-2-tapping");
    player.wait(400ms);
    EXPECT_TRUE(player.sees(L("tutorial_3")));
    tapBigButton(1);
    player.expectScreen<WelcomeStep2>("tutorial-2-currency", 2s);
    tapBigButton(5);
    player.wait(2s);
    tapBigButton(7);
    player.shot("tutorial-2-ring");
    // Seven taps give 0.7, a tenth for each, so the three that follow fill the piñata and bring
    // the wonder.
    EXPECT_DOUBLE_EQ(footer()->welcomePinata->progress(), 0.7);
    tapBigButton(3);

    player.expectScreen<WonderGraphic>("tutorial-2-wonder", 3s).tap();
    waitForButton();
    player.shot("tutorial-2-spend");
    EXPECT_EQ(footer()->getLuckValue(), 42);
    player.tap(L("tutorial_11"));

    player.waitForNo<WelcomeStep2>();
    waitForButton();
    player.shot("tutorial-3");
    player.tap(L("tutorial_15"));

    // Only the first gift is within the player's means.
    player.expectScreen<WelcomeStep4>("tutorial-4-list", 5100ms);
    // The second gift is tapped with 42 luck in hand. The value must stay at 42, which shows that
    // the tap bought nothing. The first gift then takes all 42.
    player.tap(*player.findAll<WelcomeItem>()[1]);
    player.wait(400ms);
    EXPECT_EQ(footer()->getLuckValue(), 42);
    player.tap(GiftsManager::items[0]->name);
    EXPECT_EQ(footer()->getLuckValue(), 0);
    player.expectScreen<WelcomeStep4>("tutorial-4-sending");
    EXPECT_TRUE(player.sees("-42"));
    player.expectScreen<WelcomeGiftBox>("tutorial-4-box", 3s).tap();
    player.expectScreen<GiftsOpeningRecapViewItem>("tutorial-4-opening");
    waitForButton();
    player.shot("tutorial-4-card");
    EXPECT_EQ(footer()->getLuckValue(), 20);
    player.tap(L("tutorial_19"));

    player.expectScreen<LoginView>("tutorial-sign-in", 600ms);
    // The footer's luck belongs to the tutorial: it has just shown 20, while the profile still has
    // none. The wonder caught on the way is not recorded either.
    EXPECT_EQ(ProfileManager::luck(), 0);
    EXPECT_TRUE(WondersManager::noWonderEverCatched());
    expectSignInToWork();
    EXPECT_EQ(milestones(), (Names{"Welcome", "Button01Clicks", "Button10Clicks", "Wonder", "Principle", "SelectGift",
                                   "GiftOpened", "LoginAttempt", "LoginSuccess"}));
}

TEST_F(Tutorial, ButtonsTakeNoTouchesBeforeTheyAppear) {
    player.launch();
    // Both taps aim at places read as soon as the controls exist, before they have sprung in. The
    // empty list of milestones proves that neither the step's button nor the skip took its touch.
    player.tap(player.waitFor<WelcomeButton>()->globalBounds().center());
    player.tap(player.findText(L("tutorial_4"))->globalBounds().center());
    EXPECT_EQ(milestones(), Names{});

    player.tap(L("tutorial_4"));
    expectSignInToWork();
    EXPECT_EQ(milestones(), (Names{"Skip", "LoginAttempt", "LoginSuccess"}));
}

TEST_F(Tutorial, SkippingAStepThatIsAboutToEndKeepsTheSignIn) {
    player.launch();
    player.waitForText(L("tutorial_4"));
    player.tap(waitForButton());
    // One second after its button was tapped the first step is on its way out, so the skip falls
    // into the change of steps.
    player.wait(1s);
    player.tap(L("tutorial_4"));
    expectSignInToWork();
}

TEST_F(Tutorial, TheLastButtonActsOnce) {
    const Point button = hurryToTheLastButton();
    player.tap(button);
    // The second tap hits the same spot at once. Were it to count, a second sign-in step would
    // show up in the check for exactly one.
    player.tap(button);
    expectSignInToWork();
}

TEST_F(Tutorial, SkippingTheLastStepStopsItsLuck) {
    hurryToTheLastButton();
    player.tap(L("tutorial_4"));
    expectSignInToWork();
    // The luck is read after the skip and again three seconds later. A count still running from
    // the abandoned step would make the two differ.
    const double luck = footer()->getLuckValue();
    player.wait(3s);
    EXPECT_EQ(footer()->getLuckValue(), luck);
}

TEST_F(Tutorial, WaitsForTheAppToBeInTheForeground) {
    player.launch();
    loop().setActive(false);
    // Five seconds pass in steps of 250 ms with the loop inactive, and no footer may come of it.
    player.advance(5s, 250ms);
    EXPECT_FALSE(footer());
    loop().setActive(true);
    // A limit of zero means the first step has to be there as soon as the loop is active again.
    player.waitFor<WelcomeStep1>(0s);
}

}  // namespace
}  // namespace test
