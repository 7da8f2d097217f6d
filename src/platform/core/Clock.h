#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;

// A duration as the seconds that tweens and frames count in.
template <class Rep, class Period>
constexpr double inSeconds(std::chrono::duration<Rep, Period> time) {
    return std::chrono::duration<double>(time).count();
}

// Milliseconds since 1970-01-01 UTC.
using UtcMillis = int64_t;

// A moment as the calendar and the wall clock of one time zone show it.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 is January.
    int day = 1;
    int weekday = 4;  // 0 is Sunday.
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime utc(UtcMillis time);
};

// The only source of time.
class Clock {
public:
    virtual ~Clock() = default;

    // Time since the start of the app. It never jumps.
    virtual Millis elapsed() const = 0;
    // The device's clock, which the user can set.
    virtual UtcMillis wallTime() const = 0;
    // Local time minus UTC at that moment: positive east of Greenwich.
    virtual std::chrono::minutes zoneOffset(UtcMillis time) const = 0;

    DateTime localDate(UtcMillis time) const;
    // The start of the local day that holds `time`.
    UtcMillis localMidnight(UtcMillis time) const;
};

// The operating system's clocks and time zone.
class SystemClock : public Clock {
public:
    Millis elapsed() const override;
    UtcMillis wallTime() const override;
    std::chrono::minutes zoneOffset(UtcMillis time) const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace platform
