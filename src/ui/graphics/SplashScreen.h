#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace ui {

// On iOS, carries on the picture that the system showed at launch until the assets are in. Empty elsewhere.
class SplashScreen : public Container {
public:
    static constexpr auto IPHONE3 = "assets/launch/iphone3.jpg";
    static constexpr auto IPHONE4 = "assets/launch/iphone4.jpg";
    static constexpr auto IPHONE5 = "assets/launch/iphone5.jpg";
    static constexpr auto IPAD = "assets/launch/ipad.jpg";
    static constexpr auto IPAD5 = "assets/launch/ipad5.jpg";

    SplashScreen();

    // The file for a screen of that many pixels; empty when there is none.
    static std::string pictureFor(double width, double height);
};

}  // namespace ui
