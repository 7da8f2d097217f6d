/*
 * Splits moments into calendar fields and finds local midnights, using the operating system's
 * clocks and time zone. Local results come from shifting a UTC moment by the zone's offset and
 * then treating it as UTC.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

DateTime DateTime::utc(UtcMillis time) {
    const sys_time<Millis> moment{Millis(time)};
    // Rounds down, not towards zero, so moments before 1970 fall on the right day: -1 gives
    // 23:59:59 on 31 December 1969.
    const auto midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss sinceMidnight{moment - midnight};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .weekday = static_cast<int>(std::chrono::weekday(midnight).c_encoding()),
            .hour = static_cast<int>(sinceMidnight.hours().count()),
            .minute = static_cast<int>(sinceMidnight.minutes().count()),
            .second = static_cast<int>(sinceMidnight.seconds().count())};
}

DateTime Clock::localDate(UtcMillis time) const {
    return DateTime::utc((Millis(time) + zoneOffset(time)).count());
}

UtcMillis Clock::localMidnight(UtcMillis time) const {
    const Millis onTheWall = floor<days>(Millis(time) + zoneOffset(time));
    // On the day that summer time begins or ends, midnight had another offset than `time` has.
    const Millis estimate = onTheWall - zoneOffset(time);
    // If the offset goes from 60 to 120 minutes at 2:00, noon that day puts the estimate at 22:00
    // UTC. The offset there is still 60, so midnight becomes 23:00 UTC.
    return (onTheWall - zoneOffset(estimate.count())).count();
}

Millis SystemClock::elapsed() const {
    return duration_cast<Millis>(steady_clock::now() - start);
}

UtcMillis SystemClock::wallTime() const {
    return duration_cast<Millis>(system_clock::now().time_since_epoch()).count();
}

minutes SystemClock::zoneOffset(UtcMillis time) const {
    const std::time_t moment = floor<seconds>(Millis(time)).count();
    std::tm local{};
    // tm_gmtoff is in seconds, so 19800 gives 330 minutes. If the conversion fails, local time is
    // taken as UTC.
    return localtime_r(&moment, &local) ? minutes(local.tm_gmtoff / 60) : 0min;
}

}  // namespace platform
