#pragma once

#include <map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Signal.h"

namespace platform {

class Host;
class HttpTransport;
class Random;

// Everything through which the program meets the outside world. Tests replace these four and nothing else.
struct Seams {
    Ptr<Clock> clock;
    Ptr<HttpTransport> transport;
    Ptr<Random> random;
    Ptr<Host> host;
};

// A call that the event loop will make later. Dropping the handle does not cancel it.
class ScheduledCall {
public:
    ScheduledCall() = default;
    explicit ScheduledCall(const Ptr<Callback<>>& callback) : callback(callback) {}

    void cancel();
    bool pending() const;

private:
    Weak<Callback<>> callback;
};

// The one thread on which everything runs. One loop exists at a time, and `loop()` finds it.
class EventLoop {
public:
    explicit EventLoop(Seams seams);
    ~EventLoop();

    Clock& clock() const { return *seams.clock; }
    HttpTransport& transport() const { return *seams.transport; }
    Random& random() const { return *seams.random; }
    Host& host() const { return *seams.host; }

    // One turn: network answers, due calls and timers, next-frame calls, `enterFrame`, `exitFrame`.
    void runFrame();

    // Calls back in the first frame at or after the delay, and never inside this call.
    ScheduledCall after(Millis delay, Callback<> callback);
    // The same for a moment on `Clock::elapsed`.
    ScheduledCall at(Millis due, Callback<> callback);
    // Calls back in the next frame.
    void nextFrame(Callback<> callback);

    // Moves the app between foreground and background. Only a change is announced.
    void setActive(bool active);
    bool active() const { return _active; }

    // Every frame, in the background too, with the seconds since the last. Tweens and the stage advance here.
    Signal<double> enterFrame;
    // After `enterFrame`. The stage lays out and draws here.
    Signal<> exitFrame;
    Signal<> activate;
    Signal<> deactivate;

private:
    void runDueCalls();

    Seams seams;
    std::multimap<Millis, Ptr<Callback<>>> scheduled;
    std::vector<Callback<>> nextFrameCalls;
    Millis lastFrame;
    bool _active = true;
};

EventLoop& loop();

}  // namespace platform
