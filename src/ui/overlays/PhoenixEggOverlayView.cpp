/*
 * Shows the question in a popup and puts the two answers below it, on the overlay itself. The
 * popup belongs to `PopupManager`, not to this view, so `close` has to take down both. Hatching
 * goes through `close` as well, after the egg has been dealt with.
 */
#include "ui/overlays/PhoenixEggOverlayView.h"

#include "logic/managers/game/GiftsManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

Ptr<Button> makeChoice(const std::string& skin, const std::string& label) {
    const auto button = make<Button>(Assets::get3ScaleImage(skin + "_off"), Assets::get3ScaleImage(skin + "_on"));
    button->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 28));
    button->setLabel(label);
    button->setWidth(byCs(210));
    return button;
}

}  // namespace

PhoenixEggOverlayView::PhoenixEggOverlayView() : OverlayView(0x2E5D66, 0x302D57) {}

void PhoenixEggOverlayView::init() {
    // A touch does not dismiss this popup, which would otherwise leave the buttons standing
    // without their question.
    PopupManager::showPopup({.contentImage = Assets::getImage("phoenix_egg_big"),
                             .titleHtmlText = L("phoenix_egg_title"),
                             .primaryHtmlText = L("phoenix_egg_1"),
                             .secondaryHtmlText = L("phoenix_egg_2"),
                             .closeOntouch = false});

    const auto waitButton = buttons->addChild(makeChoice("home_egg_wait", L("phoenix_egg_3")));
    const auto hatchButton = buttons->addChild(makeChoice("home_egg_hatch", L("phoenix_egg_4")));
    waitButton->triggered.add(this, &PhoenixEggOverlayView::close);
    hatchButton->triggered.add(this, &PhoenixEggOverlayView::hatch);
    placeRightOf(*hatchButton, *waitButton);
    centerX(*buttons, sW() / 2);
    // Half the panel's height below the middle is the panel's lower edge, and the buttons start 40
    // units under it.
    buttons->setY(roundHalfUp(sH() / 2) + byCs(PopupView::PANEL_HEIGHT_DEFAULT / 2 + 40));
}

void PhoenixEggOverlayView::hatch() {
    // A second finger may have been down on this button when the first made its choice.
    if (!touchable()) return;
    GiftsManager::hatchPhoenixEgg();
    close();
}

void PhoenixEggOverlayView::close() {
    // `hideCurrentPopup` is not told which popup to hide, so a repeated call could hit a different
    // one.
    if (!touchable()) return;
    PopupManager::hideCurrentPopup();
    fadeOutAndRemove(*this, 0.3);
}

}  // namespace ui
