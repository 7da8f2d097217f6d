/*
 * Lays a centred label of fixed width over the bubble image, and takes no touches for either of
 * them.
 */
#include "ui/overlays/welcome/WelcomeZorodBubble.h"

namespace ui {

WelcomeZorodBubble::WelcomeZorodBubble() {
    setTouchable(false);
    addChild(Assets::getImage("welcome_bubble"));
    const auto words = addChild(makeLabel(L("tutorial_16"), Fonts::AVENIR_BLACK, 25, Colors::WHITE, Align::Center, -4));
    words->setWidth(byCs(208));
    words->setPosition(byCs(17), byCs(9));
}

}  // namespace ui
