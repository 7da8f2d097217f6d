#include "logic/utils/DeviceUtils.h"

#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace logic {

bool DeviceUtils::isAndroid() {
    return text::contains(host().device().manufacturer, "Android");
}

bool DeviceUtils::isiOS() {
    return text::contains(host().device().manufacturer, "iOS");
}

bool DeviceUtils::isiOS8() {
    return isiOS() && text::contains(host().device().os, "OS 8.");
}

bool DeviceUtils::isiOS7() {
    return isiOS() && text::contains(host().device().os, "OS 7.");
}

bool DeviceUtils::isiOS6() {
    return text::contains(host().device().os, "iPhone OS 6");
}

bool DeviceUtils::isNewIPad() {
    const auto [shorter, longer] = std::minmax(host().device().screenWidth, host().device().screenHeight);
    return isiOS() && shorter == 1536 && longer == 2048;
}

bool DeviceUtils::isRunningInDebugSimulator() {
    return host().device().debugBuild && !isiOS() && !isAndroid();
}

}  // namespace logic
