/*
 * Drives delayed calls, activation signals and timers through simulated time, and checks local
 * midnight on the system clock. Callbacks append a letter to one shared string, so a single
 * comparison shows both which of them ran and in what order. Tests move time on with advance() or
 * runFrames(), which lets them expect exact counts.
 */
#include "platform/core/Timer.h"
#include "support/Runtime.h"

namespace test {
namespace {

class EventLoopTest : public RuntimeTest {
protected:
    // Keeps the pointer, not a copy of the text, so pass a literal or something else that outlives
    // the callback.
    Callback<> note(const char* what) {
        return {unowned, [this, what] { notes += what; }};
    }

    std::string notes;
};

TEST_F(EventLoopTest, DelayedCallsRunInOrderUnlessCancelledOrOrphaned) {
    auto owner = make<Object>();
    loop().after(110ms, note("b"));
    loop().after(105ms, note("a"));
    loop().after(100ms, note("cancelled")).cancel();
    loop().after(100ms, {owner, [this] { notes += "orphan"; }});
    owner.reset();
    advance(100ms);
    EXPECT_EQ(notes, "");
    // One more frame passes both 105 ms and 110 ms. The calls run by due time, though b was
    // scheduled first.
    runFrames();
    EXPECT_EQ(notes, "ab");
}

TEST_F(EventLoopTest, WhatACallSchedulesWaitsForTheNextFrame) {
    loop().after(0ms, {unowned, [this] {
                           loop().after(0ms, note("a"));
                           loop().nextFrame(note("b"));
                       }});
    runFrames();
    EXPECT_EQ(notes, "");
    runFrames();
    EXPECT_EQ(notes, "ab");
}

TEST_F(EventLoopTest, ActivationsAlternateAndThereIsNoneAtTheStart) {
    loop().activate.add(note("a"));
    loop().deactivate.add(note("d"));
    // The loop starts out active, so the first true is silent, as is each repeated value: false
    // gives d, the next true gives a.
    for (const bool active : {true, false, false, true, true}) loop().setActive(active);
    EXPECT_EQ(notes, "da");
}

TEST_F(EventLoopTest, ATimerDoesNotDriftAndDoesNotBurstAfterALongFrame) {
    Timer timer(30ms);
    timer.start();
    advance(3s);
    EXPECT_EQ(timer.currentCount(), 100);
    // A single frame of 3 s spans 100 intervals yet yields one tick, and the frame after it does
    // not catch up.
    advance(3s, 3s);
    runFrames();
    EXPECT_EQ(timer.currentCount(), 101);
}

TEST_F(EventLoopTest, ACountedTimerKeepsItsCountWhenStoppedAndThenCompletes) {
    Timer timer(100ms, 3);
    timer.tick.add(note("t"));
    timer.complete.add(note("c"));
    timer.start();
    advance(240ms);
    timer.stop();
    advance(1s);
    timer.start();
    // A restart begins a full interval. If the 40 ms from before the stop still counted, 120 ms
    // would have passed and a third tick would show here.
    advance(80ms);
    EXPECT_EQ(notes, "tt");
    advance(1s);
    EXPECT_EQ(notes, "tttc");
    EXPECT_FALSE(timer.running());
}

TEST_F(EventLoopTest, ATickMayChangeTheIntervalOrDestroyTheTimer) {
    Timer slowing(100ms);
    slowing.tick.add(unowned, [&] { slowing.setInterval(1s); });
    auto doomed = std::make_unique<Timer>(100ms, 1);
    doomed->tick.add(unowned, [&] { doomed.reset(); });
    slowing.start();
    doomed->start();
    advance(2100ms);
    // Ticks fall at 100, 1100 and 2100 ms.
    EXPECT_EQ(slowing.currentCount(), 3);
    EXPECT_FALSE(doomed);
}

TEST(Clock, LocalMidnightFollowsTheZoneAcrossAChangeOfSummerTime) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    const SystemClock clock;
    constexpr UtcMillis noon = 1'774'778'400'000;  // 29 March 2026, 10:00 UTC: summer time began that night.
    EXPECT_EQ(clock.zoneOffset(noon), 120min);
    EXPECT_EQ(clock.localDate(noon).hour, 12);
    // That midnight was still in winter time, at 23:00 UTC, so only 11 hours lead to 12:00 local
    // time. Subtracting the hour of day would land on the day before.
    EXPECT_EQ(Millis(noon - clock.localMidnight(noon)), 11h);
    const DateTime midnight = clock.localDate(clock.localMidnight(noon));
    EXPECT_EQ(std::tuple(midnight.month, midnight.day, midnight.weekday, midnight.hour), std::tuple(3, 29, 0, 0));
}

}  // namespace
}  // namespace test
