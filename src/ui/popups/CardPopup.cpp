/*
 * Assembles a modal card over a dimmer and routes its two buttons to the subclass. The cross fades
 * the popup out and calls `ignore`; the main button removes it at once and calls `act`. The card's
 * height follows from its text, so the layout runs from the top down.
 */
#include "ui/popups/CardPopup.h"

#include "platform/display/RoundedRect.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

constexpr double FADE_SECONDS = 0.15;

}  // namespace

void CardPopup::init() {
    addChild(makeDimmer(0.4));
    centerOn(*addChild(makeCard()), sW() / 2, sH() / 2);
    fadeIn(*this, FADE_SECONDS);
}

Ptr<Container> CardPopup::makeCard() {
    const double width = sW() - byCs(140);
    const double margin = byCs(30);
    const auto card = make<Container>();

    const auto label = card->addChild(makeRichLabel(text, Fonts::AVENIR_LIGHT, 30, Colors::GREY_DARK));
    // The width must be set before the button is placed, since the wrapping decides how tall the
    // label is.
    label->setWidth(width - 2 * margin);
    label->setPosition(margin, margin + byCs(23));

    const auto closeButton = card->addChild(makeCloseButton());
    closeButton->setY(margin);
    alignRight(*closeButton, width - margin);
    closeButton->triggered.add(this, &CardPopup::onCloseTap);

    const auto action = card->add<WelcomeButton>(buttonLabel);
    action->setWidth(byCs(400));
    placeBelow(*action, *label, byCs(50));
    centerX(*action, width / 2);
    action->triggered.add(this, &CardPopup::onActionTap);

    const double height = action->bounds().bottom() + 2 * margin + byCs(90);
    // Made last, when the height is known, but put at index 0 so that it lies behind the text and
    // buttons.
    card->addChildAt(make<RoundedRect>(width, height, byCs(20) / 2), 0)->setAlpha(0.99);
    return card;
}

void CardPopup::onCloseTap() {
    playTapSound();
    fadeOut(*this, FADE_SECONDS).ease(Ease::Linear).onComplete(this, &CardPopup::dispose);
    // Runs as the fade begins, not when it ends.
    ignore();
}

void CardPopup::onActionTap() {
    playTapSound();
    removeFromParent();
    act();
}

}  // namespace ui
