#pragma once

#include <string>

#include "logic/Prelude.h"
#include "platform/core/Clock.h"

namespace logic {

// The game's clock. It follows the server's time once that has arrived, so that a wrong device clock gains nothing.
class DateTimeUtils {
public:
    static constexpr int64_t MS_PER_DAY = 86'400'000;

    static void init();
    static void refreshServerTime();

    static UtcMillis getNowUTCMilliseconds();
    static int64_t getNowUTCSeconds();
    // Now, in the device's time zone.
    static DateTime getNowDate();
    // The start of today in the device's time zone.
    static UtcMillis getLocalMidnight();

    // The device's own clock, uncorrected.
    static UtcMillis getDeviceTime();
    // UTC minus local time: positive west of Greenwich.
    static double getTimezoneOffsetMinutes();

    // A local date and time, for log lines.
    static std::string toLocalText(UtcMillis time);
};

}  // namespace logic
