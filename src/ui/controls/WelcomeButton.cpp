/*
 * Dresses a button in two images of one picture, the pressed one slightly transparent.
 */
#include "ui/controls/WelcomeButton.h"

namespace ui {

WelcomeButton::WelcomeButton(const std::string& labelMarkup) {
    pressedSkin->setAlpha(0.85);
    setSkin(ButtonState::Up, upSkin);
    setPressedSkin(pressedSkin);
    setColor(0x44B1E1);
    setPadding(Padding::symmetric(byCs(30), byCs(8)));
    setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 30));
    setLabelMarkup(labelMarkup);
    triggered.add(playTapSound);
}

// Tints both images, so that the pressed state keeps to the new colour.
void WelcomeButton::setColor(uint32_t color) {
    upSkin->setColor(color);
    pressedSkin->setColor(color);
}

}  // namespace ui
