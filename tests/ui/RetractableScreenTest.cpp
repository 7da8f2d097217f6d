/*
 * Checks a screen whose header shrinks as its list scrolls. The sample screen supplies the list, a
 * row of buttons and a companion, and places the last two on each scroll after the base class has
 * handled it. The fixture sizes the screen and runs a frame first; tests then scroll, run frames
 * again and read positions and alphas. Later tests cover the title tap and the tips that push the
 * list down.
 */
#include "ui/screens/RetractableScreen.h"

#include "logic/managers/game/GameManager.h"
#include "platform/controls/List.h"
#include "support/ui/Journey.h"
#include "ui/controls/ScreenTip.h"
#include "ui/renderers/AbstractItemRenderer.h"

namespace test {
namespace {

class SampleScreen : public RetractableScreen {
public:
    using RetractableScreen::bg;
    using RetractableScreen::showTip;

    void init() override {
        // Index 0 puts the list beneath the buttons and the companion.
        const auto rows = content->addChildAt(make<List>(), 0);
        rows->setItemRenderer<BasicItemRenderer>();
        rows->layout()->setPaddingTop(248);
        rows->setItems(std::vector<ListItem>(30, "row"));
        setList(rows);
    }

    Ptr<Quad> buttons = content->add<Quad>(600, 90, Colors::BLUE);
    Ptr<Quad> companion = content->add<Quad>(100, 100);
    bool wholePixelTop = false;

protected:
    void listScrollHandler() override {
        RetractableScreen::listScrollHandler();
        placeTopButtons(*buttons, companion.get(), wholePixelTop);
    }
};

class Retractable : public ViewTest {
protected:
    Retractable() {
        screen->setSize(sW(), sH());
        runFrames();
    }

    void scrollToPosition(double position) {
        screen->list()->setVerticalScrollPosition(position);
        runFrames();
    }
    double padding() const { return screen->list()->layout()->paddingTop(); }
    void tapTitle() { tap(Point{320, 45}); }

    const Ptr<SampleScreen> screen = stage->add<SampleScreen>();
};

TEST_F(Retractable, ThePictureAndTheButtonsClimbTogetherAndStop) {
    const struct {
        double scrolled, line, companionAlpha;
    } steps[] = {{100, 100, 0.2}, {125, 75, 0}, {900, 75, 0}, {0, 200, 1}};
    // The line is 200 minus the scroll and stops at 75: a scroll of 100 gives 100, 125 gives 75,
    // and 900 still gives 75. The alpha fades over the same 125 units: 1 - 100 / 125 = 0.2. The
    // last step scrolls back to show that everything returns.
    for (const auto& [scrolled, line, companionAlpha] : steps) {
        scrollToPosition(scrolled);
        EXPECT_EQ(screen->bg->clipRect()->height, line + 90) << scrolled;
        EXPECT_EQ(screen->buttons->y() + 45, line) << scrolled;
        EXPECT_DOUBLE_EQ(screen->companion->alpha(), companionAlpha) << scrolled;
    }
}

TEST_F(Retractable, ButtonsOfOddHeightStayCentredOnTheLineUnlessAWholePixelIsAsked) {
    screen->buttons->setHeight(91);
    const struct {
        bool wholePixelTop;
        double scrolled, top;
    } steps[] = {{false, 100, 54.5}, {false, 900, 30}, {false, 0, 154.5}, {true, 100, 54}, {true, 0, 154}};
    // Half of 91 is 45.5, so a line at 100 puts the top at 54.5, or at 54 when a whole pixel is
    // asked. At the stop the top is 30, not 75 - 45.5 = 29.5.
    for (const auto& [wholePixelTop, scrolled, top] : steps) {
        screen->wholePixelTop = wholePixelTop;
        scrollToPosition(scrolled);
        EXPECT_EQ(screen->buttons->y(), top) << scrolled << (wholePixelTop ? ", rounded down" : "");
    }
}

TEST_F(Retractable, ATitleTapScrollsUpUntilTheListIsTouched) {
    scrollToPosition(1500);
    tapTitle();
    wait(100ms);
    press(center());
    const double caughtAt = screen->list()->verticalScrollPosition();
    // The finger stays down long enough for the scroll to have reached the top, had the touch not
    // stopped it.
    wait(1s);
    release(center());
    EXPECT_GT(caughtAt, 0);
    EXPECT_EQ(screen->list()->verticalScrollPosition(), caughtAt);

    tapTitle();
    wait(1100ms);
    EXPECT_EQ(screen->list()->verticalScrollPosition(), 0);
}

TEST_F(Retractable, ATipSlidesInOnceAndHidesWhileScrolledAway) {
    screen->showTip("no such tip");
    EXPECT_FALSE(find<ScreenTip>());

    screen->showTip("gift_gifts");
    const auto tip = find<ScreenTip>();
    wait(400ms);
    EXPECT_GT(tip->x(), sW());
    // The list makes room only when the tip comes in, not when it is asked for.
    EXPECT_EQ(padding(), 248);
    wait(1600ms);
    EXPECT_EQ(tip->bounds(), (Rect{16, 260, 608, 250}));
    EXPECT_EQ(padding(), 508);

    // Asking for the same tip again neither replays the slide nor adds its 260 to the padding
    // twice.
    screen->showTip("gift_gifts");
    EXPECT_EQ(tip->x(), 16);
    EXPECT_EQ(padding(), 508);

    // The tip shows up to a scroll of 150. Beyond that it is transparent and must not take touches
    // either.
    scrollToPosition(151);
    wait(300ms);
    EXPECT_EQ(tip->parent()->alpha(), 0);
    EXPECT_FALSE(tip->parent()->touchable());
    scrollToPosition(150);
    wait(600ms);
    EXPECT_EQ(tip->parent()->alpha(), 1);
}

TEST_F(Retractable, AClosedTipStaysClosedAndTheNextCanBeClosedToo) {
    screen->showTip("gift_gifts");
    wait(2s);
    tapPicture("tips_close");
    screen->showTip("gift_challenges");
    wait(2s);
    tapPicture("tips_close");
    waitForNo<ScreenTip>(600ms);
    EXPECT_EQ(GameManager::tipsClosed(), (std::vector<std::string>{"gift_gifts", "gift_challenges"}));

    // A tip on the closed list is refused, and the padding is back at its starting 248.
    screen->showTip("gift_gifts");
    EXPECT_FALSE(find<ScreenTip>());
    EXPECT_EQ(padding(), 248);
}

}  // namespace
}  // namespace test
