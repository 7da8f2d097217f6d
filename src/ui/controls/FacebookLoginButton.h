#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The blue sign-in button.
class FacebookLoginButton : public Button {
public:
    // True labels it for a player who signs in for the first time.
    explicit FacebookLoginButton(bool isFTUE = false);
};

}  // namespace ui
