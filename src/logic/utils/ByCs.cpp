/*
 * Multiplies by the content scale, then rounds: 25 at scale 0.5 gives 13.
 */
#include "logic/utils/ByCs.h"

#include "logic/assets/Assets.h"
#include "platform/core/Numbers.h"

namespace logic {

double byCs(double designSize) {
    return truncateToInt(0.5 + Assets::contentScale() * designSize);
}

}  // namespace logic
