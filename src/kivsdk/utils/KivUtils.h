#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Http.h"
#include "platform/core/Json.h"

namespace kivsdk {

// Small conversions, and the checks of what a player types.
struct KivUtils {
    // One variable for each key that is not null: a text as it is, anything else as JSON.
    static FormVariables objectToURLVariables(const Json& object);
    // The values of an array or of an object.
    static Json toArray(const Json& iterable);
    static bool hasKeys(const Json& value);

    static bool isValidPhoneNumber(std::string_view phoneNumber);
    static bool isValidEmailAddress(std::string_view email);
};

}  // namespace kivsdk
