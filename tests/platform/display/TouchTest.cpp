/*
 * Drives the stage with simulated fingers and a mouse and checks which objects hear of it, in what
 * order and with what phase. The fixture puts a quad, skin, inside a container, row, and both
 * write to one shared log, so the log shows the bubbling from child to parent. Later tests cover
 * cancelling, the native layer, tap counting, hover and the gestures built on touches.
 */
#include <gmock/gmock.h>

#include "platform/display/Gestures.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public DisplayTest {
protected:
    Touches() {
        row->setPosition(100, 100);
        for (const auto& [object, name] :
             {std::pair<DisplayObject*, std::string>{row.get(), "row"}, {skin.get(), "skin"}}) {
            // The name is copied into the listener because the list it comes from is gone after
            // the loop. PHASES is indexed by the phase's number, so it must keep the order of the
            // enum.
            object->touched.add(unowned, [this, name = name](const Touch& touch) {
                constexpr const char* PHASES[] = {"began", "moved", "ended", "cancelled", "hover", "left"};
                log.push_back(name + " " + PHASES[static_cast<int>(touch.phase)]);
                // Row hears a touch after skin, so after a bubbled event this is row's copy.
                last = touch;
            });
        }
    }

    // Empties the log, so that the next check sees only what follows.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Must stay declared before skin, which is created inside it. Skin then covers 100 to 500
    // across and 100 to 200 down on the stage.
    const Ptr<Container> row = stage->add<Container>();
    const Ptr<Quad> skin = row->add<Quad>(400, 100);
    const Point inside{300, 150};
    const Point outside{300, 600};
    std::vector<std::string> log;
    Touch last;
};

TEST_F(Touches, TheHitTestFindsTheTopmostVisibleTouchablePart) {
    const auto cover = row->add<Quad>(400, 100);
    // Full transparency does not stop an object from being hit; invisibility does.
    cover->setAlpha(0);
    EXPECT_EQ(objectAt(inside), cover.get());
    cover->setVisible(false);
    EXPECT_EQ(objectAt(inside), skin.get());

    // The clip is in row's own coordinates, where the inside point is (200, 50) and so falls
    // outside it.
    row->setClipRect({0, 0, 100, 100});
    EXPECT_EQ(objectAt(inside), stage.get());
    row->clearClipRect();
    // A quarter turn about (100, 100) moves skin to 0 to 100 across and 100 to 500 down, so (50,
    // 400) now hits it.
    row->setRotation(1.5708);
    EXPECT_EQ(objectAt(inside), stage.get());
    EXPECT_EQ(objectAt({50, 400}), skin.get());
    // Switching off a container takes its children out of the hit test too.
    row->setTouchable(false);
    EXPECT_EQ(objectAt({50, 400}), stage.get());
    stage->setTouchable(false);
    EXPECT_EQ(objectAt(inside), nullptr);
}

TEST_F(Touches, EachFingerStaysWithItsObjectAndBubbles) {
    press(inside, 1);
    press(outside, 2);
    // The second finger began outside row, so ending over it logs nothing, and the last touch is
    // still the first finger's.
    release(inside, 2);
    EXPECT_TRUE(last.isOver(*row));
    // A release at a new place reports a move before the end.
    release(outside, 1);
    EXPECT_THAT(log, ElementsAre("skin began", "row began", "skin moved", "row moved", "skin ended", "row ended"));
    EXPECT_FALSE(last.isOver(*row));
    EXPECT_EQ(last.positionIn(*row), (Point{200, 500}));
}

TEST_F(Touches, AParentKeepsTheTouchWhenThePressedChildIsSwapped) {
    press(inside);
    takeLog();
    skin->removeFromParent();
    row->add<Quad>(400, 100);
    release(inside);
    // The removed child is cancelled at once, while row, still on the stage, gets the normal end.
    EXPECT_THAT(log, ElementsAre("skin cancelled", "row ended"));
    EXPECT_TRUE(last.isOver(*row));
}

TEST_F(Touches, ClaimingOrLeavingTheForegroundCancels) {
    press(inside);
    takeLog();
    // Row claims the touch, so skin below it is cancelled and row alone hears the end.
    stage->touches().claim(0, *row);
    release(inside);
    EXPECT_THAT(takeLog(), ElementsAre("skin cancelled", "row ended"));

    press(inside);
    takeLog();
    loop().setActive(false);
    // The touch was already cancelled for both, so this release adds nothing.
    release(inside);
    EXPECT_THAT(takeLog(), ElementsAre("skin cancelled", "row cancelled"));
}

TEST_F(Touches, TheNativeLayerComesFirstAndKeepsItsTouches) {
    int onStage = 0;
    int onAlert = 0;
    stage->touched.add(unowned, [&] { ++onStage; });
    stage->nativeLayer().add<Quad>(640, 300)->touched.add(unowned, [&] { ++onAlert; });
    tap(inside);
    stage->setTouchable(false);
    tap(inside);
    tap(outside);
    // Two taps inside give a began and an ended each. The third lies below the quad's 300 and
    // reaches neither counter.
    EXPECT_EQ(onAlert, 4);
    EXPECT_EQ(onStage, 0);
}

TEST_F(Touches, QuickTapsOnOneSpotAreCounted) {
    std::vector<int> counts;
    // The third tap comes too late and the fourth too far away, so each starts again at 1.
    for (const auto& [wait, offset] : {std::pair{0ms, 0.0}, {100ms, 5.0}, {400ms, 5.0}, {100ms, 150.0}}) {
        advance(wait);
        tap(inside + Point{offset, 0});
        counts.push_back(last.tapCount);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 1));
}

TEST_F(Touches, HoverEndsOnlyForWhatTheMouseHasLeft) {
    row->add<Quad>(50, 50);
    hover(inside);
    // The small quad covers this point and has no listener: skin is left, while row is still under
    // the mouse.
    hover({110, 110});
    hover(outside);
    EXPECT_THAT(log, ElementsAre("skin hover", "row hover", "skin left", "row hover", "row left"));
}

TEST_F(Touches, GesturesAreToldApartAndSwallowNothing) {
    std::string seen;
    const auto tapping = make<TapGesture>(*stage);
    const auto swiping = make<SwipeGesture>(*row, SwipeDirection::Left);
    tapping->recognized.add(unowned, [&] { seen += "tap"; });
    swiping->recognized.add(unowned, [&] { seen += "swipe"; });

    // A tap may wander a little but not last 2 s. A swipe must go left, be more sideways than
    // vertical and be quick: (-60, 90) and a stroke of 4 s both fail.
    const struct {
        Point stroke;
        Millis duration;
        const char* gesture;
    } cases[] = {
        {{4, 4}, 100ms, "tap"}, {{0, 0}, 2s, ""},       {{-150, 20}, 200ms, "swipe"},
        {{150, 0}, 200ms, ""},  {{-60, 90}, 200ms, ""}, {{-150, 0}, 4s, ""},
    };
    for (const auto& [stroke, duration, gesture] : cases) {
        drag(inside, inside + stroke, duration);
        EXPECT_EQ(std::exchange(seen, ""), gesture) << stroke.x << " in " << duration.count();
        // Recognizing a gesture must not cancel the touch for the objects under it.
        EXPECT_EQ(log.back(), "row ended");
    }

    // A gesture enabled in mid-press has not seen the beginning, so the release is no tap.
    tapping->setEnabled(false);
    press(inside);
    tapping->setEnabled(true);
    release(inside);
    EXPECT_THAT(seen, IsEmpty());
}

}  // namespace
}  // namespace test
