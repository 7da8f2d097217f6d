/*
 * Stacks the sign-in view on a gradient, which is stretched over the whole screen after each
 * resize.
 */
#include "ui/screens/LoginScreen.h"

#include "ui/overlays/welcome/LoginView.h"

namespace ui {

void LoginScreen::initialize() {
    bg = add<GradientBackground>(0xF99039, 0xFCA825, 1);
    add<LoginView>();
}

void LoginScreen::draw() {
    AppScreen::draw();
    if (sizeInvalid()) coverWithMargin(*bg, width(), height());
}

}  // namespace ui
