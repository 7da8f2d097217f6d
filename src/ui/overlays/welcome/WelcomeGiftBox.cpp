/*
 * Stacks box, lid and ribbon, in that order from the back, and sends each off with its own tween
 * and fade.
 */
#include "ui/overlays/welcome/WelcomeGiftBox.h"

namespace ui {

namespace {

// The drop is in design pixels.
void flyOff(const Ptr<Image>& part, double seconds, double drop, double rotation, double fadeDelay) {
    Tween::to(part, seconds, {prop::y(part->y() + byCs(drop)), prop::rotation(rotation)}).ease(Ease::SineIn);
    fadeOut(*part, 0.1).delay(fadeDelay);
}

}  // namespace

WelcomeGiftBox::WelcomeGiftBox() {
    box->setPosition(byCs(15), byCs(101));
    ribbon->setPosition(byCs(93), byCs(67));
}

void WelcomeGiftBox::open() {
    flyOff(box, 1, 200, 0, 0.7);
    // A negative drop goes up. The fade ends at 0.6 + 0.1 = 0.7 seconds, together with the flight.
    flyOff(lid, 0.7, -260, -0.2, 0.6);
    flyOff(ribbon, 1, 300, -0.5, 0.7);
}

}  // namespace ui
