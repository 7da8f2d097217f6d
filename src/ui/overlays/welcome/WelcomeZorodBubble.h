#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The speech bubble in which the bot thanks the player for the tutorial's gift.
class WelcomeZorodBubble : public Container {
public:
    WelcomeZorodBubble();
};

}  // namespace ui
