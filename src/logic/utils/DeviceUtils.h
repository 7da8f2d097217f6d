#pragma once

#include "logic/Prelude.h"

namespace logic {

// Tells which kind of device the game runs on.
class DeviceUtils {
public:
    static bool isAndroid();
    static bool isiOS();
    static bool isiOS8();
    static bool isiOS7();
    static bool isiOS6();
    // An iPad of 2048 x 1536 pixels.
    static bool isNewIPad();
    static bool isRunningInDebugSimulator();
};

}  // namespace logic
