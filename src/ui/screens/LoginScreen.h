#pragma once

#include "ui/graphics/GradientBackground.h"
#include "ui/screens/AppScreen.h"

namespace ui {

// The sign-in on its own, for a player who has seen the tutorial or has logged out.
class LoginScreen : public AppScreen {
protected:
    void initialize() override;
    void draw() override;

private:
    Ptr<GradientBackground> bg;
};

}  // namespace ui
