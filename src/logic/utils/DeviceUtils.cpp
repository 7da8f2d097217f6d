/*
 * Answers questions about the device, mostly by asking KivTools.
 */
#include "logic/utils/DeviceUtils.h"

#include "kivsdk/utils/KivTools.h"
#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace logic {

bool DeviceUtils::isAndroid() {
    return KivTools::isAndroid();
}

bool DeviceUtils::isiOS() {
    return KivTools::isiOS();
}

bool DeviceUtils::isiOS8() {
    // The dot belongs to the match: "OS 8.1" passes, "OS 80" does not.
    return isiOS() && text::contains(host().device().os, "OS 8.");
}

bool DeviceUtils::isiOS7() {
    return KivTools::isiOS7();
}

bool DeviceUtils::isiOS6() {
    return KivTools::isiOS6();
}

bool DeviceUtils::isNewIPad() {
    return KivTools::isNewIPad();
}

bool DeviceUtils::isRunningInDebugSimulator() {
    // A debug build on neither mobile platform counts as the simulator.
    return host().device().debugBuild && !isiOS() && !isAndroid();
}

}  // namespace logic
