#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

// JSON for log lines.
class JSONUtils {
public:
    // The JSON text without the members, at any depth, that say nothing: null, "", 0, false and empty lists.
    static std::string stringifyTrimmed(const Json& value);
};

}  // namespace logic
