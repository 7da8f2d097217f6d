/*
 * Judges the screen by its shorter side in inches, preferring a size that was set over the host's.
 */
#include "platform/controls/DeviceMetrics.h"

#include <algorithm>
#include <optional>

#include "platform/core/Host.h"

namespace platform::deviceMetrics {
namespace {

constexpr double TABLET_INCHES = 4;

std::optional<double> shorterSide;

}  // namespace

void setScreenSize(double width, double height) {
    shorterSide = std::min(width, height);
}

bool isTablet() {
    const DeviceFacts& device = host().device();
    const double pixels = shorterSide.value_or(std::min(device.screenWidth, device.screenHeight));
    // A dpi of zero answers false before the division; 1200 pixels at 240 dpi make 5 inches, a
    // tablet.
    return device.dpi > 0 && pixels / device.dpi >= TABLET_INCHES;
}

}  // namespace platform::deviceMetrics
