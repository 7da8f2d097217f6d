/*
 * Exercises small controls one at a time: toasts, top buttons, badges, shrinking labels, the
 * spinner, the oblique band and the shine. Callbacks append to one string, so a single comparison
 * shows which ran, how often and in what order. Timed tests often look just before and just after
 * an expected change. The tests at the end do without the fixture and cover the reporting of
 * missing content and the choice of splash picture.
 */
#include <gtest/gtest-spi.h>

#include "logic/managers/app/SfxManager.h"
#include "platform/display/text/TextLayout.h"
#include "support/ui/Journey.h"
#include "ui/controls/Badge.h"
#include "ui/controls/Toaster.h"
#include "ui/controls/TopButtons.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeButtonShine.h"
#include "ui/graphics/LoadingAnimation.h"
#include "ui/graphics/ObliqueBackground.h"
#include "ui/graphics/SplashScreen.h"
#include "ui/overlays/welcome/WelcomeStep.h"

namespace test {
namespace {

class Widgets : public ViewTest {
protected:
    Ptr<Toaster> addToaster() {
        const auto toaster = stage->add<Toaster>();
        toaster->setSize(sW(), 90);
        toaster->setContent("<Ann> sent a gift", Assets::getImage("dailyBoost_reset_toaster_icon"));
        return toaster;
    }

    Ptr<TopButtons> addTabs(bool areToggles) {
        const auto note = [this](char tab) { return Callback<>(unowned, [this, tab] { ran += tab; }); };
        return stage->addChild(make<TopButtons>(std::vector<std::string>{"Items", "Challenges"},
                                                TopButtons::LabelColors{0x00C2FF, 0xFFFFFF, 0xC5C5C5}, "gifts_topBtn",
                                                std::vector{note('i'), note('c')}, areToggles));
    }

    std::string ran;
};

TEST_F(Widgets, ASecondToastRestartsTheWait) {
    const auto toaster = addToaster();
    toaster->show(2, false);
    wait(1s);
    EXPECT_TRUE(sees("<Ann> sent a gift"));
    toaster->show(2, false);
    // This is 2.9 seconds after the first show, so a toast still down proves that its two seconds
    // were replaced. The next wait ends 2.3 seconds after the second show, when the toast is gone.
    wait(1900ms);
    EXPECT_EQ(toaster->y(), 0);
    wait(400ms);
    EXPECT_FALSE(toaster->visible());
}

TEST_F(Widgets, AToastDuringTheWayUpComesFullyDownAgain) {
    const auto toaster = addToaster();
    toaster->show(1, false);
    wait(1160ms);
    // Confirms that the toast is caught midway, fading but not yet hidden; otherwise the rest
    // would test nothing.
    ASSERT_LT(toaster->alpha(), 1);
    ASSERT_TRUE(toaster->visible());

    toaster->show(2, false);
    wait(1s);
    EXPECT_EQ(toaster->alpha(), 1);
    EXPECT_EQ(toaster->y(), 0);
}

TEST_F(Widgets, AStayingToastKeepsOnTopUntilItIsTapped) {
    const auto toaster = addToaster();
    toaster->setContent("Tap me", nullptr, {unowned, [this] { ran += 't'; }});
    toaster->show(1, true);
    // Added after the toast, the dimmer would cover it if the toast did not keep itself on top.
    // The five seconds outlast the 1 passed to show.
    stage->addChild(makeDimmer());
    wait(5s);

    tap("Tap me");
    waitForNo<Toaster>(300ms);
    EXPECT_EQ(ran, "t");
}

TEST_F(Widgets, TabsIgnoreTapsWhenSelectedOrLocked) {
    const auto tabs = addTabs(true);
    EXPECT_EQ(tabs->toggleState(), -1);
    tabs->lockBtn(1);
    // The first tap selects and runs, the second meets a tab already selected, and Challenges is
    // locked. The state is the tab's index plus one, or -1 for none.
    tap("Items");
    tap("Items");
    tap("Challenges");
    EXPECT_EQ(ran, "i");
    EXPECT_EQ(tabs->toggleState(), 1);
    EXPECT_EQ(tabs->getButtonByIndex(1)->bounds(), (Rect{320, 0, 300, 90}));

    // A call selects even a locked tab, but only the first of the two runs its callback.
    tabs->select(1);
    tabs->select(1);
    EXPECT_EQ(ran, "ic");
    EXPECT_EQ(tabs->toggleState(), 2);
}

TEST_F(Widgets, PlainTopButtonsAlwaysRun) {
    const auto buttons = addTabs(false);
    // Neither the lock nor an earlier tap holds back buttons that are not toggles.
    buttons->lockBtn(1);
    for (const char* label : {"Items", "Items", "Challenges"}) tap(label);
    EXPECT_EQ(ran, "iic");
    EXPECT_EQ(buttons->toggleState(), -1);
}

TEST_F(Widgets, ABadgeTakesRoomInItsButtonOnlyWhileItShows) {
    const auto button = stage->add<Button>();
    button->setLabel("Gifts");
    const double bare = button->width();
    const auto badge = make<Badge>();
    button->setIcon(badge);
    EXPECT_EQ(button->width(), bare);

    badge->setValue(12);
    // A negative value is ignored: the badge still reads 12. Zero hides it and gives the room
    // back.
    badge->setValue(-3);
    EXPECT_GT(button->width(), bare);
    EXPECT_TRUE(sees("12"));
    badge->setValue(0);
    EXPECT_EQ(button->width(), bare);
}

TEST_F(Widgets, ALabelShrinksToTheSizeThatAPointAtATimeWouldReach) {
    // What the label's size became when it lost a point at a time.
    const auto shrunkOneByOne = [](const std::string& text, double size, double maxWidth) {
        const auto label = makeLabel(text, Fonts::AVENIR_MEDIUM, 1);
        label->setFontSize(size);
        while (label->textWidth() > maxWidth && label->format().size > 1) label->setFontSize(label->format().size - 1);
        return label->format().size;
    };
    const std::string ten(10, 'W');
    const std::string texts[] = {"Ann", "Bartholomew Lee", ten + "ë" + ten};
    for (const std::string& text : texts) {
        // Stepping stops at 1 or below: 0.5 stays as it is, 1.5 ends at 0.5 at the lowest, and 36
        // at 1.
        for (const double size : {0.5, 1.5, 36.0}) {
            const double whole = makeLabel(text, Fonts::AVENIR_MEDIUM, 1)->textWidth() * size;
            // The widths run from ones that cannot be met, where the size must end at its floor,
            // up to about the full width, where little or nothing is taken off.
            for (const double maxWidth : {-1.0, 0.0, whole / 40, whole / 3, whole / 2, whole - 1, whole}) {
                const auto label = makeLabel(text, Fonts::AVENIR_MEDIUM, 1);
                label->setFontSize(size);
                shrinkToWidth(*label, maxWidth);
                EXPECT_EQ(label->format().size, shrunkOneByOne(text, size, maxWidth)) << text << " in " << maxWidth;
            }
        }
    }

    const auto name = makeLabel(std::string(10000, 'w'), Fonts::AVENIR_MEDIUM, 36);
    const TextLayout::Tally before = TextLayout::tally();
    shrinkToWidth(*name, 600);
    name->textWidth();
    // Stepping from 36 down to 1 would take about 35 layouts; a limit of eight demands a quicker
    // search. The difference is used because the tally also counts earlier work.
    EXPECT_LE(TextLayout::tally().layouts - before.layouts, 8);
    EXPECT_EQ(name->format().size, 1);
}

TEST_F(Widgets, AHiddenSpinnerStopsAndStartsAfreshWhenShown) {
    const auto spinner = stage->add<LoadingAnimation>();
    wait(2s);
    spinner->setVisible(false);
    wait(2s);
    EXPECT_FALSE(Tween::isTweening(*spinner));

    spinner->setVisible(true);
    // Shown again, the spinner starts at once from an arc of 1 instead of resuming where it
    // stopped.
    EXPECT_EQ(spinner->endAngle() - spinner->startAngle(), 1);
    wait(5s);
    EXPECT_TRUE(Tween::isTweening(*spinner));
}

TEST_F(Widgets, TheObliqueBandCoversEveryCornerAndLeavesNone) {
    const auto band = stage->add<ObliqueBackground>(0x000000, 0x000000);
    const auto expectCorners = [this](uint32_t color) {
        const Bitmap screen = pixels();
        for (const int x : {0, screen.width - 1}) {
            // A slanted band can fill the middle and still miss a corner, so the corners are what
            // is checked.
            for (const int y : {0, screen.height - 1}) EXPECT_TRUE(sameColor(screen.pixel(x, y), color, 15));
        }
    };
    band->animateIn(0.5, {unowned, [this] { ran += "in "; }});
    expectCorners(0xFFFFFF);
    wait(1s);
    expectCorners(0x000000);
    band->animateOut(0, {unowned, [this] { ran += "out"; }});
    wait(400ms);
    expectCorners(0xFFFFFF);
    EXPECT_EQ(ran, "in out");
}

TEST_F(Widgets, TheShineCrossesEveryThreeSecondsAndLetsTapsThrough) {
    const auto button = stage->add<WelcomeButton>("Go");
    button->setSize(300, 88);
    button->triggered.add(unowned, [this] { ran += 'b'; });
    const auto light = stage->add<WelcomeButtonShine>(WelcomeButtonShine::TYPE_WHITE, 300, 88)->childAt(0);
    // One round waits 2960 ms, just under three seconds, so the second round meets the light at
    // the same stages as the first.
    for (int sweep = 0; sweep < 2; ++sweep) {
        wait(1900ms);
        EXPECT_EQ(light->alpha(), 0);
        wait(600ms);
        EXPECT_EQ(light->alpha(), 1);
        tap(light->globalBounds().center());
        wait(460ms);
    }
    EXPECT_EQ(ran, "bb");
}

TEST_F(Widgets, ALateShineComesOnlyToAButtonThatIsStillThere) {
    const auto kept = stage->add<WelcomeButton>("Kept");
    const auto taken = stage->add<WelcomeButton>("Taken");
    kept->setPosition(100, 300);
    for (const auto& button : {kept, taken}) WelcomeStep::addShineOn(button, WelcomeButtonShine::TYPE_WHITE, 5000ms);
    wait(2s);
    taken->removeFromParent();
    // Ends at 4.9 seconds, just before the delay of five is over; the next wait ends just after
    // it. The test still holds the removed button, so being off the stage is enough to deny it a
    // shine.
    wait(2900ms);
    EXPECT_TRUE(findAll<WelcomeButtonShine>().empty());
    wait(200ms);
    const auto shines = findAll<WelcomeButtonShine>();
    ASSERT_EQ(shines.size(), 1u);
    EXPECT_EQ(shines[0]->position(), kept->position());
    EXPECT_EQ(shines[0]->alpha(), 0.5);
}

TEST(PlayerFixture, FailsATestThatAsksForMissingContent) {
    testing::TestPartResultArray failures;
    {
        // Failures are collected in the array instead of failing this test. The braces end the
        // reporter's scope before the count is checked.
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        Player player;
        player.loadAssets();
        Assets::getImage("no picture");
        Assets::get9ScaleImage("no slices");
        L("no text");
        SfxManager::play("no sound");
    }
    EXPECT_EQ(failures.size(), 4);
}

TEST(Splash, IsChosenByTheScreensSize) {
    // 640 by 1000 has the width of the first case but not its picture, so the height matters too.
    EXPECT_EQ(SplashScreen::pictureFor(640, 1136), SplashScreen::IPHONE5);
    EXPECT_EQ(SplashScreen::pictureFor(768, 1004), SplashScreen::IPAD);
    EXPECT_EQ(SplashScreen::pictureFor(640, 1000), "");
    EXPECT_EQ(SplashScreen::pictureFor(750, 1334), "");
}

}  // namespace
}  // namespace test
