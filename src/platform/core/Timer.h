#pragma once

#include "platform/core/EventLoop.h"

namespace platform {

// Ticks at an interval, at most once a frame and without drift. Held by value, as a member or a static; it
// stops when destroyed. For a single wait that nobody restarts, `loop().after` is enough.
class Timer {
public:
    // A repeat count of 0 ticks for ever; any other stops after that many ticks and dispatches `complete`.
    explicit Timer(Millis interval = 0ms, int repeatCount = 0);
    ~Timer();

    // Starts a whole interval; does nothing while running.
    void start();
    // Keeps the count of ticks.
    void stop();
    // Stops and sets the count of ticks to 0.
    void reset();
    // `reset`, then `start`.
    void restart();

    bool running() const { return _running; }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }
    Millis interval() const { return _interval; }
    // A running timer starts the new interval now, keeping its count.
    void setInterval(Millis interval);

    Signal<> tick;
    Signal<> complete;

private:
    void scheduleAt(Millis time);
    void fire();

    Millis _interval;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    Millis due{};
    ScheduledCall nextTick;
    // Shows `fire` whether a listener has destroyed the timer.
    Ptr<bool> lifeline = std::make_shared<bool>();
};

}  // namespace platform
