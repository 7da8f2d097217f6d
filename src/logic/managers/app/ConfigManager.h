#pragma once

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

// Loads the game configuration: the asset host's copy, else the one stored on the device, else the embedded one.
// A copy that breaks the rules of `ConfigRules` counts as missing.
class ConfigManager {
public:
    static constexpr auto CONFIG_STORAGE_KEY = "config";

    // Never fails.
    static Future<Json> init();
};

}  // namespace logic
