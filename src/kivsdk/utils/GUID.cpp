/*
 * Derives an id from the SHA-1 of the wall time, the device summary, a random number and a
 * counter, so that two calls in the same millisecond do not rest on the time alone.
 */
#include "kivsdk/utils/GUID.h"

#include "kivsdk/Prelude.h"
#include "platform/core/Digest.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Host.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace kivsdk {

std::string GUID::create() {
    static int64_t counter = 0;
    const std::string input = std::to_string(loop().clock().wallTime()) + host().device().summary +
                              numberToText(randomUnit() * std::numeric_limits<double>::max()) +
                              std::to_string(counter++);
    std::string id = text::toUpper(sha1Hex(input)).substr(0, 32);
    // Goes from the back, so that a dash does not shift the places still to come.
    for (const size_t digitsBefore : {20, 16, 12, 8}) id.insert(digitsBefore, "-");
    return id;
}

}  // namespace kivsdk
