/*
 * Checks how a button turns touches, hovering and changes of its own state into a skin and a
 * triggered signal, and how it finds its size. The fixture puts one button on the stage and counts
 * its triggers in taps, while face() reads a pixel inside it to tell which skin is drawn.
 */
#include "platform/controls/Controls.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

constexpr uint32_t UP = 0x0000FF;
constexpr uint32_t PRESSED = 0xFF0000;
constexpr Point INSIDE{110, 110};
constexpr Point OUTSIDE{500, 500};

struct ButtonTest : DisplayTest {
    ButtonTest() {
        // The button now covers 100 to 300 across and 100 to 180 down, so INSIDE lies 10 pixels in
        // from its corner. The 1 by 1 pressed skin reaches that pixel only if it is stretched.
        button->setPosition(100, 100);
        button->setLabelFormat({"Sans", 30, 0xFFFFFF});
        button->triggered.add(unowned, [this] { ++taps; });
        runFrames();
    }

    uint32_t face() { return pixel(INSIDE.x, INSIDE.y); }

    Ptr<Button> button = stage->add<Button>(make<Quad>(200, 80, UP), make<Quad>(1, 1, PRESSED));
    int taps = 0;
};

TEST_F(ButtonTest, TriggersOnlyWhenItsOwnFingerIsLiftedOverIt) {
    press(INSIDE);
    EXPECT_EQ(face(), PRESSED);
    // A second finger that taps the button neither triggers it nor ends the first finger's press.
    press(INSIDE, 1);
    release(INSIDE, 1);
    moveTo(OUTSIDE);
    EXPECT_EQ(face(), UP);
    release(OUTSIDE);
    EXPECT_EQ(taps, 0);

    press(INSIDE);
    moveTo(OUTSIDE);
    moveTo(INSIDE);
    release(INSIDE);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(face(), UP);
}

TEST_F(ButtonTest, BeingDisabledOrRemovedEndsThePress) {
    press(INSIDE);
    button->setEnabled(false);
    release(INSIDE);
    tap(INSIDE);
    EXPECT_EQ(face(), UP) << "a state without a skin shows the up skin";

    button->setEnabled(true);
    press(INSIDE);
    button->removeFromParent();
    // Being back on the stage before the release does not revive the press.
    stage->addChild(button);
    release(INSIDE);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(face(), UP);
}

TEST_F(ButtonTest, HoverShowsUntilTheMouseLeaves) {
    hover(INSIDE);
    EXPECT_EQ(face(), PRESSED);
    hover(OUTSIDE);
    EXPECT_EQ(face(), UP);
}

TEST_F(ButtonTest, TheMinimumTouchSizeReachesOutEvenly) {
    // The width of 200 already exceeds 100 and stays. The height grows from 80 to 180, 50 on each
    // side, so touches count from y 50 to 230.
    button->setMinTouchSize(100, 180);
    for (const Point point : {Point{110, 45}, Point{95, 110}, Point{110, 235}}) tap(point);
    EXPECT_EQ(taps, 0);
    for (const Point point : {Point{110, 55}, Point{290, 225}}) tap(point);
    EXPECT_EQ(taps, 2);
}

TEST_F(ButtonTest, MayBeDestroyedByItsOwnListener) {
    const Weak<Button> watched = button;
    // The exchange empties the fixture's pointer first, so the button can go while its own signal
    // is still being sent.
    button->triggered.add(unowned, [this] { std::exchange(button, nullptr)->dispose(); });
    tap(INSIDE);
    runFrames();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ButtonTest, GrowsWithItsContentOrFitsItIn) {
    const auto badge = make<Control>();
    button->setPadding(Padding::symmetric(30, 8));
    button->setGap(10);
    button->setIcon(badge);
    button->setIconPosition(IconPosition::Right);
    button->setLabel("A rather long label");
    const double textWidth = findText("rather")->textWidth();
    EXPECT_EQ(button->width(), textWidth + 60) << "an icon of no width needs no gap";
    badge->setSize(40, 40);
    // Padding 60, icon 40 and gap 10 make 110. The icon starts after the left padding, the text
    // and the gap: 30 + 10 = 40.
    EXPECT_EQ(button->width(), textWidth + 110);
    EXPECT_NEAR(badge->x(), textWidth + 40, 0.5);

    button->setSize(200, 60);
    runFrames();
    const auto label = findText("rather");
    // The room left for text is 200 - 60 - 40 - 10 = 90 wide and 60 - 16 = 44 high.
    EXPECT_LE(label->textWidth(), 90);
    EXPECT_LE(label->textHeight(), 44);

    button->setSize(NOT_A_NUMBER, NOT_A_NUMBER);
    button->setLabel("A");
    EXPECT_EQ(button->bounds(), (Rect{100, 100, 200, 80})) << "the skin's first size counts, not its stretched one";
}

}  // namespace
}  // namespace test
