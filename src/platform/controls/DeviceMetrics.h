#pragma once

// What kind of screen the controls are laid out on.
namespace platform::deviceMetrics {

// In pixels. Until it is set, the host's screen counts.
void setScreenSize(double width, double height);
// Whether the screen's shorter side measures four inches or more.
bool isTablet();

}  // namespace platform::deviceMetrics
