/*
 * Checks the order in which queued popups show, when their callbacks run and which taps they take.
 * The fixture puts a tap catcher on the stage and the popup manager above it, so a tap that passes
 * through is logged as beneath. Popups log into the same list when they are shown and gone, so one
 * comparison covers queue, callbacks and taps together.
 */
#include "support/ui/Journey.h"
#include "ui/popups/PopupManager.h"

namespace test {
namespace {

class PopupQueue : public ViewTest {
protected:
    PopupQueue() {
        stage->addChild(makeTapCatcher())->triggered.add(note("beneath"));
        stage->addChild(PopupManager::init());
        PopupManager::setSize(sW(), sH());
    }

    Callback<> note(std::string event) {
        return {unowned, [this, event] { events.push_back(event); }};
    }

    PopupOptions popup(const std::string& name) {
        return {.titleHtmlText = name,
                .onShownCallback = note(name + " shown"),
                .onCompleteCallback = note(name + " gone")};
    }

    void closeByTap() {
        // The first wait lets the popup finish fading in, as a tap before that passes through it;
        // the second lets it leave and the next one start.
        wait(300ms);
        tap(Point{5, 5});
        wait(300ms);
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(PopupQueue, PopupsShowInTurnEachWithItsOwnPicture) {
    const auto egg = Assets::getImage("phoenix_egg_big");
    const auto boost = Assets::getImage("popup_dailyboost");
    // This popup queues C as it completes, when B is already waiting, so B must come first.
    PopupManager::showPopup(
        {.contentImage = egg, .onCompleteCallback = {unowned, [this] { PopupManager::showPopup(popup("C")); }}});
    auto second = popup("B");
    second.contentImage = boost;
    PopupManager::showPopup(second);
    EXPECT_FALSE(boost->showing());

    closeByTap();
    EXPECT_FALSE(egg->showing());
    EXPECT_TRUE(boost->showing());
    closeByTap();
    closeByTap();
    EXPECT_EQ(events, (Events{"B shown", "B gone", "C shown", "C gone"}));
    EXPECT_FALSE(find<PopupView>());
}

TEST_F(PopupQueue, APopupThatIgnoresTouchesEndsOnlyByCall) {
    auto egg = popup("Egg");
    egg.closeOntouch = false;
    PopupManager::showPopup(egg);
    closeByTap();
    EXPECT_EQ(events, (Events{"Egg shown", "beneath"}));

    // With false the popup ends within the call: its callback is checked without a wait.
    PopupManager::hideCurrentPopup(false);
    EXPECT_EQ(events.back(), "Egg gone");
}

TEST_F(PopupQueue, EarlyAndRepeatedHidesKeepTheCallbacksPaired) {
    PopupManager::hideCurrentPopup();
    PopupManager::showPopup(popup("A"));
    PopupManager::showPopup(popup("B"));
    wait(100ms);
    PopupManager::hideCurrentPopup();
    // This call comes while A is already leaving; it must neither end A twice nor touch the
    // waiting B.
    PopupManager::hideCurrentPopup();
    wait(2s);
    EXPECT_EQ(events, (Events{"A shown", "A gone", "B shown"}));
    EXPECT_TRUE(sees("B"));
}

TEST_F(PopupQueue, ATapDuringTheFadeInReachesWhatLiesBeneath) {
    PopupManager::showPopup(popup("A"));
    wait(100ms);
    tap(Point{5, 5});
    closeByTap();
    // Shown is reported only once the fade-in is over, hence after the early tap.
    EXPECT_EQ(events, (Events{"beneath", "A shown", "A gone"}));
}

TEST_F(PopupQueue, APanelWithoutWidthTakesTheDefaultAndAMarginOfNoneIsKept) {
    const struct {
        double width;
        std::optional<double> margin;
        double expectedWidth;
        double expectedMargin;
    } cases[] = {{0, {}, byCs(422), byCs(40)}, {byCs(460), 0.0, byCs(460), 0}};
    // In the first case a width of 422 less a margin of 40 on either side leaves 342 for the text,
    // before scaling. A margin given as 0 differs from an absent one, which takes the default.
    for (const auto& [width, margin, expectedWidth, expectedMargin] : cases) {
        PopupManager::showPopup({.primaryHtmlText = "At the top", .panelWidth = width, .panelPadding = margin});
        wait(300ms);
        const Rect text = findText("At the top")->globalBounds();
        EXPECT_EQ(text.x, roundHalfUp((sW() - expectedWidth) / 2) + expectedMargin);
        EXPECT_EQ(text.y, roundHalfUp((sH() - byCs(506)) / 2) + expectedMargin);
        EXPECT_EQ(text.width, expectedWidth - 2 * expectedMargin);
        closeByTap();
    }
}

TEST_F(PopupQueue, AnOverlayAddedLaterLiesBeneath) {
    PopupManager::showPopup(popup("A"));
    // Added last, the dimmer would cover the popup and take its tap if the popup did not stay on
    // top.
    stage->addChild(makeDimmer());
    closeByTap();
    EXPECT_EQ(events, (Events{"A shown", "A gone"}));
}

}  // namespace
}  // namespace test
