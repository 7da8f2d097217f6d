/*
 * Tests the tree of display objects without looking at pixels: geometry through nested transforms,
 * stage events, lifetime, frame order and named events. Most checks work through a log that
 * listeners fill, so the order of entries matters as much as their presence. Objects hear of the
 * stage only while they hang below it, and the tests move them in and out, also from within
 * listeners.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "support/display/TestDisplay.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turning involves sines and cosines, so exact equality would fail on rounding.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

class DisplayList : public DisplayTest {
protected:
    // The name is captured by copy because the listeners outlive this call.
    void logStageEvents(DisplayObject& object, const std::string& name) {
        object.addedToStage.add(unowned, [this, name] { log.push_back("+" + name); });
        object.removedFromStage.add(unowned, [this, name] { log.push_back("-" + name); });
    }

    // Taking empties the log, so the next check sees only newer events.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(DisplayList, AnObjectScalesAndTurnsClockwiseAboutItsPivot) {
    const auto group = stage->add<Container>();
    group->setPosition(100, 200);
    group->setScale(2);
    const auto quad = group->add<Quad>(40, 20);
    quad->alignPivot();
    quad->setPosition(10, 0);
    // Two full turns and a quarter: the angle is kept as written but looks like 90 degrees. The 40
    // x 20 quad then spans 20 x 40 around (10, 0), and the group doubles that and moves it by
    // (100, 200).
    quad->setRotation(4.5 * std::numbers::pi);

    EXPECT_EQ(quad->rotation(), 4.5 * std::numbers::pi);
    expectRect(quad->bounds(), {0, -20, 20, 40});
    expectRect(quad->globalBounds(), {100, 160, 40, 80});
    // The middle of the right edge lies 20 right of the pivot. A clockwise quarter turn puts it 20
    // below, at (10, 20) in the group and (120, 240) on the stage.
    EXPECT_NEAR(quad->localToGlobal({40, 10}).y, 240, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({120, 240}).x, 40, 1e-9);
}

TEST_F(DisplayList, SizeIsTheBoundsOfAllChildrenAndWritingItRescales) {
    const auto group = make<Container>();
    group->add<Quad>(10, 10)->setPosition(-10, 0);
    const auto hidden = group->add<Quad>(30, 50);
    hidden->setVisible(false);
    // The hidden quad counts too: x runs from -10 to 30 and y from 0 to 50.
    expectRect(group->bounds(), {-10, 0, 40, 50});

    group->setScaleX(-1);
    // The unscaled size is 40 x 50, so 80 x 25 needs factors 2 and 0.5. The mirroring from the
    // negative scale must survive.
    group->setSize(80, 25);
    EXPECT_EQ(group->scaleX(), -2);
    EXPECT_EQ(group->scaleY(), 0.5);

    // The clip cuts the local bounds to the overlap, so its extra height adds nothing.
    group->setClipRect({0, 0, 5, 100});
    expectRect(group->localBounds(), {0, 0, 5, 50});

    const auto bar = make<Quad>(0, 4);
    // A width of 0 has no factor that scales it to 30 or 90, yet the width must be writable both
    // from 0 and back to it.
    for (const double width : {30.0, 0.0, 90.0}) {
        bar->setWidth(width);
        EXPECT_EQ(bar->width(), width);
    }
}

TEST_F(DisplayList, StageEventsReachDescendantsAndRaisingAChildIsSilent) {
    const auto group = make<Container>();
    const auto leaf = group->add<Quad>(1, 1);
    logStageEvents(*group, "group");
    logStageEvents(*leaf, "leaf");

    stage->addChild(group);
    EXPECT_THAT(takeLog(), ElementsAre("+group", "+leaf"));

    const auto other = stage->add<Container>();
    // Adding a child to its present parent only moves it to the end, in front of its siblings.
    stage->addChild(group);
    EXPECT_THAT(stage->children(), ElementsAre(other, group));
    EXPECT_THAT(takeLog(), IsEmpty());

    // A move between two parents on the stage counts as leaving and entering, once each.
    other->addChild(leaf);
    EXPECT_THAT(takeLog(), ElementsAre("-leaf", "+leaf"));
    EXPECT_EQ(group->numChildren(), 0);

    other->dispose();
    // A second disposal must have no effect: the leaf logs its removal only once.
    other->dispose();
    EXPECT_THAT(takeLog(), ElementsAre("-leaf"));
    EXPECT_TRUE(leaf->disposed());
    EXPECT_EQ(leaf->stage(), nullptr);
    // The inner container is already a descendant of the group, so this would close a cycle.
    EXPECT_THROW(group->add<Container>()->addChild(group), std::logic_error);
}

TEST_F(DisplayList, ListenersMayRearrangeTheListAndEventsStillAlternate) {
    const auto group = make<Container>();
    const auto first = group->add<Quad>(1, 1);
    const auto second = group->add<Quad>(1, 1);
    const auto late = make<Quad>(1, 1);
    logStageEvents(*first, "first");
    logStageEvents(*second, "second");
    logStageEvents(*late, "late");
    // This runs while the stage is still telling the group's children. The second quad is gone
    // before its turn and hears nothing, while the late one must still be told.
    first->addedToStage.addOnce(unowned, [&] {
        second->removeFromParent();
        group->addChildAt(late, 0);
    });
    stage->addChild(group);
    EXPECT_THAT(takeLog(), ElementsAre("+first", "+late"));

    // The group returns before the first quad has been told it left, so that quad logs neither
    // event and still counts as showing.
    late->removedFromStage.addOnce(unowned, [&] { stage->addChild(group); });
    group->removeFromParent();
    EXPECT_THAT(takeLog(), ElementsAre("-late", "+late"));
    EXPECT_TRUE(first->showing());
}

TEST_F(DisplayList, AnObjectThatRemovesItselfLivesUntilTheFrameEnds) {
    const Weak<Quad> quad = stage->add<Quad>(1, 1);
    // The raw pointer stands for a method still running on the object. The temporary owner is
    // released at once, so only the display list keeps the quad alive.
    Quad* running = quad.lock().get();
    running->removeFromParent(true);
    running->setX(5);
    EXPECT_FALSE(quad.expired());
    runFrames();
    EXPECT_TRUE(quad.expired());
}

TEST_F(DisplayList, FramesReachOnlyTheStageAndComeBeforeValidation) {
    const auto quad = make<Quad>(1, 1);
    quad->enterFrame.add(unowned, [this](double seconds) { log.push_back(fmt::format("frame {}", seconds)); });
    stage->beforeDraw.add(unowned, [this] { log.push_back("validate"); });
    runFrames();
    stage->addChild(quad);
    runFrames();
    quad->removeFromParent();
    runFrames();
    // Three frames ran, and only in the middle one was the quad on the stage. Its event comes
    // before that frame's validation.
    EXPECT_THAT(log, ElementsAre("validate", "frame 0.02", "validate", "validate"));
}

TEST_F(DisplayList, NamedEventsDoNotBubbleAndEndWithDisposal) {
    const auto quad = stage->add<Quad>(1, 1);
    stage->event("close").add(unowned, [this] { log.push_back("stage"); });
    quad->event("close").add(unowned, [this] { log.push_back("quad"); });
    // Nobody listens for this name, so dispatching it leaves no trace.
    quad->dispatchEvent("change");
    quad->dispatchEvent("close");
    quad->dispose();
    quad->dispatchEvent("close");
    EXPECT_THAT(log, ElementsAre("quad"));
}

}  // namespace
}  // namespace test
