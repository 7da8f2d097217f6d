/*
 * Runs a countdown on the event loop and settles the shared state with an empty success when it
 * ends. Expiry, an explicit stop and a late pause all complete through stop().
 */
#include "kivsdk/utils/func/FutureTimer.h"

#include "platform/core/EventLoop.h"

namespace kivsdk {

struct FutureTimer::Countdown : FutureState {
    explicit Countdown(Millis time) : remaining(time) {}

    void halt() {
        startedAt.reset();
        expiry.cancel();
    }

    Millis remaining;
    std::optional<Millis> startedAt;
    ScheduledCall expiry;
};

FutureTimer::FutureTimer(Millis time) : Future(make<Countdown>(time)) {}

FutureTimer FutureTimer::delay(Millis time) {
    FutureTimer timer(time);
    timer.start();
    return timer;
}

void FutureTimer::start() const {
    Countdown& count = countdown();
    if (count.startedAt || isComplete()) return;
    count.startedAt = loop().clock().elapsed();
    // The callback holds a copy of the timer, which keeps the state alive while the call is
    // scheduled.
    count.expiry = loop().after(count.remaining, {unowned, [timer = *this] { timer.stop(); }});
}

void FutureTimer::pause() const {
    Countdown& count = countdown();
    if (!count.startedAt) return;
    // With 5000 ms remaining and a pause after 2000 ms, 3000 ms are left for the next start().
    count.remaining -= loop().clock().elapsed() - *count.startedAt;
    if (count.remaining <= 0ms) return stop();
    count.halt();
}

void FutureTimer::stop() const {
    // halt() cancels the call whose callback may hold the last handle, so the state needs its own
    // reference until it is settled.
    const auto count = shared(&countdown());
    if (!count->startedAt) return;
    count->halt();
    count->settle(Either<>::Right());
}

FutureTimer::Countdown& FutureTimer::countdown() const {
    return static_cast<Countdown&>(*state);
}

}  // namespace kivsdk
