#pragma once

#include "kivsdk/utils/func/Future.h"
#include "platform/core/Clock.h"

namespace kivsdk {

// A future that succeeds after a delay. A running timer needs no holder.
class FutureTimer : public Future<> {
public:
    // A timer that has not started.
    explicit FutureTimer(Millis time);
    // A timer that has.
    static FutureTimer delay(Millis time);

    // Starts the countdown of the remaining time; does nothing while running.
    void start() const;
    // Stops the countdown and keeps the remaining time.
    void pause() const;
    // Completes a running timer now.
    void stop() const;

private:
    struct Countdown;
    Countdown& countdown() const;
};

}  // namespace kivsdk
