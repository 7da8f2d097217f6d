/*
 * Checks easing curves by themselves, then tweens that animate a small object in simulated time.
 * The tests start tweens on a dot, advance the clock and compare its position, colour and number
 * of completions with values worked out by hand. The subjects are start and end values, takeover
 * between tweens, repeats, sequences, and the ways a tween can end early.
 */
#include "platform/core/Tween.h"

#include "support/Runtime.h"

namespace test {
namespace {

// Offers both kinds of property a tween can drive: x and y as plain members, the colour through
// its getter and setter.
struct Dot : Object {
    uint32_t color() const { return rgb; }
    void setColor(uint32_t value) { rgb = value; }
    void arrive() { ++arrivals; }

    double x = 0;
    double y = 0;
    uint32_t rgb = 0;
    int arrivals = 0;
};

auto x(double value) {
    return prop::of(&Dot::x, value);
}

auto y(double value) {
    return prop::of(&Dot::y, value);
}

struct TweenTest : RuntimeTest {
    // Linear, so that values follow directly from the time: 400 ms of a 1 s slide from 0 to 100
    // gives 40.
    Tween slide(double duration, const std::vector<Tweened<Dot>>& properties) {
        return Tween::to(dot, duration, properties).ease(Ease::Linear);
    }

    Ptr<Dot> dot = make<Dot>();
};

TEST(EaseTest, CurvesPassThroughKnownPointsWithoutJumps) {
    const struct {
        Ease ease;
        double time;
        double progress;
    } cases[] = {
        {Ease::QuadIn, 0.5, 0.25},           {Ease::QuadInOut, 0.75, 0.875},   {Ease::QuartOut, 0.5, 0.9375},
        {Ease::QuartInOut, 0.25, 0.03125},   {Ease::ExpoOut, 0.5, 0.9697},     {Ease::SineInOut, 0.25, 0.1464},
        {Ease::BackOut, 0.58, 1.1},          {Ease::BackIn, 0.42, -0.1},       {Ease::BounceOut, 6 / 11.0, 0.75},
        {Ease::BounceOut, 9 / 11.0, 0.9375}, {Ease::ElasticOut, 0.15, 1.3536}, {Ease::slowMotion(0.25, 0.8), 0.6, 0.52},
    };
    for (const auto& [ease, time, progress] : cases) {
        EXPECT_NEAR(ease(time), progress, 1e-3) << "at " << time;
        // A step of 0.001 may change the progress by at most 0.02, so a steep curve passes but a
        // break between two pieces of it does not.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(ease(step / 1000.0), ease((step + 1) / 1000.0), 0.02);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    int starts = 0;
    Tween::to(dot, 1, {x(0.3)}).delay(0.5).onStart(dot, [&] { ++starts; }).onComplete(dot, &Dot::arrive);
    advance(400ms);
    EXPECT_TRUE(Tween::isTweening(*dot));
    EXPECT_EQ(starts, 0);
    // Moved during the delay, so the tween must start from here and not from the 0 it was created
    // at.
    dot->x = 100.3;
    advance(600ms);
    // Half of the duration has passed, where the default easing has covered 0.75 of the way: 100.3
    // - 75.
    EXPECT_NEAR(dot->x, 25.3, 1e-9);
    advance(500ms);
    // Compared exactly, because adding the distance to the start in doubles would miss 0.3
    // slightly; the end value itself must be set.
    EXPECT_EQ(dot->x, 0.3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(dot->arrivals, 1);
    EXPECT_FALSE(Tween::isTweening(*dot));
}

TEST_F(TweenTest, FromValuesApplyAtOnce) {
    dot->x = 10;
    Tween::from(dot, 1, {x(50)}).delay(1).ease(Ease::Linear);
    EXPECT_EQ(dot->x, 50);
    advance(1500ms);
    // Halfway from 50 back to 10, the value found when the tween was made.
    EXPECT_NEAR(dot->x, 30, 1e-9);
}

TEST_F(TweenTest, ANewerTweenTakesItsPropertiesOverWhenItStarts) {
    slide(1, {x(100), y(100)}).onComplete(dot, &Dot::arrive);
    slide(0.1, {x(-1)}).delay(0.5);
    advance(400ms);
    // The second tween is still in its delay and has not taken x yet.
    EXPECT_NEAR(dot->x, 40, 1e-9);
    advance(600ms);
    EXPECT_EQ(dot->x, -1);
    EXPECT_EQ(dot->y, 100);
    // Having lost x, the first tween still carries y to its end and completes.
    EXPECT_EQ(dot->arrivals, 1);

    slide(1, {x(100)}).onComplete(dot, &Dot::arrive);
    advance(990ms);
    // Takes x, the only property of the older tween, 10 ms before that tween would end.
    slide(1, {x(0)});
    advance(2s);
    EXPECT_EQ(dot->arrivals, 1) << "a tween that lost everything in its last frame must not complete";
}

TEST_F(TweenTest, YoyoRepeatsGoBackAndForth) {
    EXPECT_EQ(slide(1, {x(100)}).repeat(3).yoyo().onComplete(dot, &Dot::arrive).totalDuration(), 4);
    const Tween endless = slide(1, {y(100)}).repeat(Tween::FOREVER);
    advance(1200ms);
    // Three repeats make four runs. At 1.2 s the second one is on its way back, while y, without
    // yoyo, starts over from 0.
    EXPECT_NEAR(dot->x, 80, 1e-9);
    advance(9s, 1s);
    // The fourth run goes back, so x ends at its start.
    EXPECT_EQ(dot->x, 0);
    EXPECT_EQ(dot->arrivals, 1);
    EXPECT_NEAR(dot->y, 20, 1e-9);
    EXPECT_TRUE(endless.active());
}

TEST_F(TweenTest, SequenceStepsFollowEachOtherEvenInsideOneLongFrame) {
    Tween::sequence({slide(0.1, {x(10)}), slide(0.2, {x(20)}), slide(1, {x(120)}).delay(0.2)})
        .delay(1)
        .onComplete(dot, &Dot::arrive);
    advance(2s, 2s);
    // Of the 2 s, 1 s is the delay, 0.3 s the first two steps and 0.2 s the third one's own delay.
    // The remaining 0.5 s is half of the way from 20 to 120.
    EXPECT_NEAR(dot->x, 70, 1e-9);
    EXPECT_EQ(dot->arrivals, 0);
    advance(500ms);
    EXPECT_EQ(dot->x, 120);
    EXPECT_EQ(dot->arrivals, 1);
}

TEST_F(TweenTest, KilledTweensNeitherMoveNorCall) {
    Tween::sequence({slide(1, {x(1)}), slide(1, {x(2)})}).onComplete(dot, &Dot::arrive).kill();
    Tween::delayedCall(1, dot, &Dot::arrive).kill();
    Tween::sequence({slide(1, {y(1)}).delay(1)}).onComplete(dot, &Dot::arrive);
    // Runs at 1 s, when the delayed step would begin to move. Killing the tweens of the dot also
    // silences the completion of the sequence around them.
    Tween::delayedCall(1, dot, [this] { Tween::killAll(*dot); });
    advance(5s);
    EXPECT_EQ(dot->x, 0);
    EXPECT_EQ(dot->y, 0);
    EXPECT_EQ(dot->arrivals, 0);
}

TEST_F(TweenTest, LapsesWithItsTargetEvenFromItsOwnCallback) {
    auto doomed = make<Dot>();
    const Weak<Dot> watched = doomed;
    // The tween does not keep its target alive. The callbacks belong to dot, so it is the death of
    // the target that ends the tween, and not that of their owner.
    const Tween tween = Tween::to(doomed, 1, {x(1)}).onUpdate(dot, [&] { doomed.reset(); });
    tween.onComplete(dot, &Dot::arrive);
    advance(2s);
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(tween.active());
    EXPECT_EQ(dot->arrivals, 0);
}

TEST_F(TweenTest, BlendsColoursByChannelAndCurvesThroughValues) {
    dot->rgb = 0xFF0020;
    slide(1, {prop::colorOf(&Dot::color, &Dot::setColor, 0x00FF40), y(0).through({40})});
    advance(250ms);
    // A quarter of the way, channel by channel and rounded: red 255 to 191, green 0 to 64, blue 32
    // to 40.
    EXPECT_EQ(dot->rgb, 0xBF4028u);
    // The path is a parabola from 0 through 40 at half time and back to 0. Straight lines would
    // give 20 here.
    EXPECT_NEAR(dot->y, 30, 1e-9);
    advance(250ms);
    EXPECT_NEAR(dot->y, 40, 1e-9);
}

}  // namespace
}  // namespace test
