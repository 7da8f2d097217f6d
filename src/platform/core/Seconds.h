#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"

namespace platform {

// A time in seconds, as tweens and data files give it, for a timer. NaN is no time at all.
inline Millis toMillis(double seconds) {
    return Millis(roundToInt(seconds * 1000));
}

}  // namespace platform
