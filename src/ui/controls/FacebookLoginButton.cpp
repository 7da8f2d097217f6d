/*
 * Dresses a plain button with two skins, an icon and a label. Both skins have the same size, so a
 * press changes only the colour, and the flag chooses nothing but the label's text.
 */
#include "ui/controls/FacebookLoginButton.h"

#include "platform/display/RoundedRect.h"

namespace ui {

namespace {

Ptr<RoundedRect> makeSkin(uint32_t color) {
    return make<RoundedRect>(byCs(415), byCs(90), byCs(6), color);
}

}  // namespace

FacebookLoginButton::FacebookLoginButton(bool isFTUE) : Button(makeSkin(0x3B5999)) {
    setSkin(ButtonState::Down, makeSkin(0x4568B1));
    setIcon(Assets::getImage("fb_icon"));
    setIconOffset(byCs(20));
    setPadding({.right = byCs(55)});
    setLabelOffset(byCs(32));
    setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_BOOK, 28));
    setLabel(L(isFTUE ? "sign_in_1" : "sign_in_1a"));
}

}  // namespace ui
