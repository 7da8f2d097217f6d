/*
 * Checks when controls draw, how their sizes, clips and touches behave, when a screen counts as a
 * tablet's, and how screens slide in and out. Probe writes its calls and the raised flags into a
 * log, and takeLog() hands that over and empties it, so each check sees what happened since the
 * last one. NavigatorTest logs "(" and ")" for the start and end of a transition, which shows
 * their order.
 */
#include "platform/controls/Controls.h"
#include "platform/controls/DeviceMetrics.h"
#include "platform/controls/ScreenNavigator.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

// Notes the flags that each draw sees.
struct Probe : Control {
    using Control::setMeasuredSize;

    void initialize() override { log += "init "; }

    void draw() override {
        // The hook is cleared before it runs, so it acts in one draw only. It runs ahead of the
        // flag checks, so that the same draw sees what it raises.
        if (whileDrawing) std::exchange(whileDrawing, nullptr)();
        log += "draw";
        for (const char* flag : {"data", "size", "badge"}) {
            if (isInvalid(flag)) log += std::string(":") + flag;
        }
        log += " ";
    }

    std::string takeLog() { return std::exchange(log, ""); }

    std::function<void()> whileDrawing;
    std::string log;
};

using ControlTest = DisplayTest;

TEST_F(ControlTest, DrawsOnceAFrameAndOnlyOnTheStage) {
    const auto probe = make<Probe>();
    runFrames();
    EXPECT_EQ(probe->takeLog(), "");
    stage->addChild(probe);
    EXPECT_EQ(probe->takeLog(), "init ");
    runFrames(3);
    // The first draw sees every flag as raised, even "badge", which nobody had named yet.
    EXPECT_EQ(probe->takeLog(), "draw:data:size:badge ");

    probe->invalidate("badge");
    probe->setWidth(10);
    probe->removeFromParent();
    runFrames();
    EXPECT_EQ(probe->takeLog(), "");
    stage->addChild(probe);
    runFrames();
    // Flags raised before or during the absence wait for the return, and initialize does not run
    // again.
    EXPECT_EQ(probe->takeLog(), "draw:size:badge ");

    // The width is 10 already, so no size flag is raised. validate draws at once and leaves
    // nothing for the next frame.
    probe->setWidth(10);
    probe->invalidate(Invalid::DATA);
    probe->validate();
    runFrames();
    EXPECT_EQ(probe->takeLog(), "draw:data ");
}

TEST_F(ControlTest, AFlagRaisedWhileDrawingIsSeenAndNotLost) {
    const auto parent = stage->add<Probe>();
    const auto child = parent->add<Probe>();
    runFrames();
    parent->log = child->log = "";

    parent->invalidate(Invalid::DATA);
    parent->whileDrawing = [&] {
        parent->invalidate("badge");
        child->setHeight(5);
    };
    runFrames();
    EXPECT_EQ(parent->takeLog(), "draw:data:badge ");
    EXPECT_EQ(child->takeLog(), "draw:size ") << "in the same frame, or it would show a frame late";
    runFrames(3);
    // The flag was seen in the draw that raised it, yet it stays up for one more draw in the next
    // frame.
    EXPECT_EQ(parent->takeLog(), "draw:badge ");
}

TEST_F(ControlTest, AnExplicitSizeHidesTheMeasuredOneAndEmptyAreaTakesNoTouches) {
    const auto probe = stage->add<Probe>();
    const auto dot = probe->add<Quad>(10, 10);
    probe->setWidth(200);
    // The result tells whether the visible size changed. The first call brings the height of 60;
    // the second changes just the width hidden behind the explicit 200.
    EXPECT_TRUE(probe->setMeasuredSize(50, 60));
    EXPECT_FALSE(probe->setMeasuredSize(70, 60));
    EXPECT_EQ(probe->bounds(), (Rect{0, 0, 200, 60}));
    EXPECT_EQ(dot->globalBounds().width, 10);
    probe->setWidth(NOT_A_NUMBER);
    EXPECT_EQ(probe->width(), 70);

    EXPECT_EQ(objectAt({5, 5}), dot.get());
    EXPECT_EQ(objectAt({50, 50}), stage.get());
    probe->setQuickHitArea(true);
    EXPECT_EQ(objectAt({50, 50}), probe.get());
}

TEST_F(ControlTest, ScaleAndClipTweensMoveOnlyWhatTheyName) {
    const auto box = make<Container>();
    box->setClipRect({0, 0, 100, 100});
    box->setScale(-1, 3);
    Tween::to(box, 1, {prop::scale(1), prop::clipTop(40), prop::clipRight(20)}).ease(Ease::Linear);
    advance(500ms);
    // Halfway, the top edge has gone from 0 to 20 and the right edge from 100 to 60. The bottom
    // stays at 100, so the height is 80.
    EXPECT_EQ(box->clipRect(), (Rect{0, 20, 60, 80}));
    EXPECT_EQ(box->scaleY(), 2);
    // The new tween takes scaleX away from the running one, which would otherwise end it at 1.
    // scaleY still runs on to 1.
    Tween::to(box, 0.1, {prop::scaleX(5)});
    advance(500ms);
    EXPECT_EQ(box->scaleX(), 5);
    EXPECT_EQ(box->scaleY(), 1);
}

TEST_F(ControlTest, ATabletIsToldByItsSizeInInches) {
    EXPECT_FALSE(deviceMetrics::isTablet());
    // At 515 dpi this is about 2.8 by 6.2 inches. The screen below has far fewer pixels but
    // measures about 4.7 by 6.3 inches.
    deviceMetrics::setScreenSize(1440, 3200);
    device->facts.dpi = 515;
    EXPECT_FALSE(deviceMetrics::isTablet());
    deviceMetrics::setScreenSize(768, 1024);
    device->facts.dpi = 163;
    EXPECT_TRUE(deviceMetrics::isTablet());
}

struct NavigatorTest : DisplayTest {
    NavigatorTest() {
        for (const char* id : {"a", "b", "c"}) navigator->addScreen(id, make<Screen>());
        navigator->transitionStart.add(unowned, [this] { log += "("; });
        navigator->transitionComplete.add(unowned, [this] { log += ")"; });
    }

    // Where the screen is in the middle of its slide.
    double slideTo(const std::string& id) {
        // The result is positive for a screen coming from the right, negative from the left and 0
        // without a slide. By the end the screen must fill the stage and be the only one left on
        // it.
        const auto screen = navigator->showScreen(id);
        advance(100ms);
        const double x = screen->x();
        advance(400ms);
        EXPECT_EQ(screen->bounds(), (Rect{0, 0, 640, 1136}));
        EXPECT_EQ(findAll<Screen>(), std::vector{screen});
        return x;
    }

    Ptr<ScreenNavigator> navigator = stage->add<ScreenNavigator>();
    std::string log;
};

TEST_F(NavigatorTest, StackedScreensComeBackFromTheLeft) {
    EXPECT_EQ(slideTo("a"), 0);
    EXPECT_GT(slideTo("b"), 0);
    EXPECT_GT(slideTo("c"), 0);
    // Going back to "a" drops "b" and "c" from the stack, so "b" counts as new again and comes
    // from the right.
    EXPECT_LT(slideTo("a"), 0);
    EXPECT_GT(slideTo("b"), 0) << "the stack was cut back";
    navigator->skipNextTransition();
    EXPECT_EQ(slideTo("c"), 0);
    EXPECT_EQ(log, "()()()()()()");
}

TEST_F(NavigatorTest, ARequestDuringASlideEndsThatSlideFirst) {
    navigator->showScreen("a");
    navigator->showScreen("b");
    advance(100ms);
    EXPECT_EQ(log, "()(");
    EXPECT_EQ(navigator->activeScreenId(), "b");
    // The two screens move edge to edge, one stage width of 640 apart.
    EXPECT_NEAR(navigator->screen("a")->x() + 640, navigator->screen("b")->x(), 1e-9);
    EXPECT_LT(slideTo("a"), 0);
    // The slide to "b" is completed before the one to "a" starts, so the brackets never nest.
    EXPECT_EQ(log, "()()()");
}

}  // namespace
}  // namespace test
