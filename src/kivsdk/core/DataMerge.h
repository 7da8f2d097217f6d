#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"

namespace kivsdk {

// Merges free data into `current` in place, and answers whether that changed. Objects and arrays are merged key by
// key and arrays cut to the new length; a falsy value removes a truthy one, and an empty one changes nothing.
bool mergeData(Json& current, const Json& incoming);

}  // namespace kivsdk
