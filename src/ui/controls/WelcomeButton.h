#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The large call-to-action button: a tinted band with a white label. It plays the tap sound by itself.
class WelcomeButton : public Button {
public:
    explicit WelcomeButton(const std::string& labelMarkup = {});

    void setColor(uint32_t color);

private:
    Ptr<SliceImage> upSkin = Assets::get3ScaleImage("welcome_button_bgOff");
    Ptr<SliceImage> pressedSkin = Assets::get3ScaleImage("welcome_button_bgOff");
};

}  // namespace ui
