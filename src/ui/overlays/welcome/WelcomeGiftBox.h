#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The wrapped box that the bot hands over in the tutorial.
class WelcomeGiftBox : public Container {
public:
    WelcomeGiftBox();

    // The lid flies off, and the rest falls away.
    void open();

private:
    Ptr<Image> box = addChild(Assets::getImage("welcome_gift_box"));
    Ptr<Image> lid = addChild(Assets::getImage("welcome_gift_lid"));
    Ptr<Image> ribbon = addChild(Assets::getImage("welcome_gift_ruban"));
};

}  // namespace ui
