#pragma once

#include "platform/core/Clock.h"

namespace test {

// A clock that moves only when told to.
class ManualClock : public platform::Clock {
public:
    // Monday 2 March 2026, 09:00 UTC.
    static constexpr platform::UtcMillis DEFAULT_START = 1'772'442'000'000;

    explicit ManualClock(platform::UtcMillis start = DEFAULT_START) : wallAtStart(start) {}

    platform::Millis elapsed() const override { return _elapsed; }
    platform::UtcMillis wallTime() const override { return wallAtStart + _elapsed.count(); }
    std::chrono::minutes zoneOffset(platform::UtcMillis) const override { return zone; }

    // Lets time pass without running a frame.
    void advance(platform::Millis time) { _elapsed += time; }
    // What the user does in the device's settings: only the wall clock moves.
    void shiftWallTime(platform::Millis shift) { wallAtStart += shift.count(); }

    std::chrono::minutes zone{0};

private:
    platform::UtcMillis wallAtStart;
    platform::Millis _elapsed{0};
};

}  // namespace test
