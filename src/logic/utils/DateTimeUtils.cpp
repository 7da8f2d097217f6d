#include "logic/utils/DateTimeUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "kivsdk/Kiv.h"
#include "kivsdk/services/ClientService.h"
#include "logic/managers/app/Logger.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"

namespace logic {

namespace {

// The end of the year 9999, in seconds. A later time is no clock's, and sums with it could overflow.
constexpr double END_OF_CALENDAR = 253'402'300'800;

// What to add to the elapsed time to get the server's time, in milliseconds.
std::optional<double> serverOffset;

double elapsedMs() {
    return static_cast<double>(loop().clock().elapsed().count());
}

}  // namespace

void DateTimeUtils::init() {
    refreshServerTime();
}

void DateTimeUtils::refreshServerTime() {
    Kiv::client().serverTime().onSuccess(unowned, [askedAt = elapsedMs()](double serverSeconds) {
        if (!(serverSeconds > 0 && serverSeconds < END_OF_CALENDAR)) return;
        // The server is taken to have read its clock halfway through the request.
        serverOffset = serverSeconds * 1000 - (askedAt + elapsedMs()) / 2;
        Logger::info("[DateTimeUtils.refreshServerTime.onSuccess] now = " + toLocalText(getNowUTCMilliseconds()));
    });
}

UtcMillis DateTimeUtils::getNowUTCMilliseconds() {
    return serverOffset ? truncateToInt64(std::floor(*serverOffset + elapsedMs())) : getDeviceTime();
}

int64_t DateTimeUtils::getNowUTCSeconds() {
    return getNowUTCMilliseconds() / 1000;
}

DateTime DateTimeUtils::getNowDate() {
    return loop().clock().localDate(getNowUTCMilliseconds());
}

UtcMillis DateTimeUtils::getLocalMidnight() {
    return loop().clock().localMidnight(getNowUTCMilliseconds());
}

UtcMillis DateTimeUtils::getDeviceTime() {
    return loop().clock().wallTime();
}

double DateTimeUtils::getTimezoneOffsetMinutes() {
    return static_cast<double>(-loop().clock().zoneOffset(getDeviceTime()).count());
}

std::string DateTimeUtils::toLocalText(UtcMillis time) {
    const DateTime date = loop().clock().localDate(time);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute,
                       date.second);
}

}  // namespace logic
