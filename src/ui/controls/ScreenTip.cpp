/*
 * Fills the card with a tip and lays it out. setTipData chooses between the coloured line and the
 * button by their visibility, and draw and onClose later read that same visibility to know which
 * kind of tip is shown. A new tip invalidates the card so that draw places the parts again for the
 * new text.
 */
#include "ui/controls/ScreenTip.h"

#include "logic/managers/tracking/TrackingManager.h"
#include "ui/ViewController.h"

namespace ui {

namespace {

constexpr int WONDER_PACKS_TAB = 2;
// The interstitial button stands this many design pixels left of the card's centre.
constexpr int INTERSTITIAL_BUTTON_SHIFT = 18;

void trackInterstitial(const char* action) {
    TrackingManager::trackEvent("interstitial", {{"type", "Wonders Pack"}, {"action", action}});
}

}  // namespace

void ScreenTip::init() {
    setHeight(byCs(250));
    background->setTouchable(false);
    title->setWidth(byCs(530));
    closeButton->setY(byCs(20));
    closeButton->triggered.add(this, &ScreenTip::onClose);
    // onClose switches the cross off; this switches it on again, so a card that is put back on the
    // stage can be closed once more.
    addedToStage.add(this, [this] { closeButton->setTouchable(true); });

    const auto skin = Assets::get3ScaleImage("wondersInterstitialButton");
    skin->setColor(Colors::ORANGE);
    interstitialButton->setSkin(ButtonState::Up, skin);
    interstitialButton->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 28));
    interstitialButton->setMinTouchSize(0, byCs(70));
    interstitialButton->triggered.add([] { ViewController::displayUpgradesScreen(WONDER_PACKS_TAB); });
}

void ScreenTip::setTipData(const ScreenTipData& tip) {
    _tipId = tip.id;
    title->setMarkup(tip.text1);
    // Both visibilities are set on each call, so a card that showed the other kind of tip before
    // keeps nothing of it.
    secondLine->setVisible(!tip.isWondersInterstitial);
    interstitialButton->setVisible(tip.isWondersInterstitial);
    if (tip.isWondersInterstitial) {
        interstitialButton->setLabelMarkup(tip.text2);
        trackInterstitial("show");
    } else {
        secondLine->setMarkup(tip.text2);
        secondLine->setColor(tip.color);
    }
    invalidate();
}

void ScreenTip::onClose() {
    closeButton->setTouchable(false);
    // A visible button means an interstitial, and closing that with the cross is tracked as
    // ignoring it.
    if (interstitialButton->visible()) trackInterstitial("ignore");
    close.dispatch();
}

void ScreenTip::draw() {
    background->setSize(width(), height());
    closeButton->setX(width() - byCs(45));
    secondLine->setWidth(width() - byCs(40));
    interstitialButton->setWidth(secondLine->width() - byCs(20));

    const bool withButton = interstitialButton->visible();
    DisplayObject& lowerPart = withButton ? static_cast<DisplayObject&>(*interstitialButton) : *secondLine;
    const double gap = byCs(withButton ? 20 : 15);
    const double blockHeight = title->height() + gap + lowerPart.height();
    // The two parts are centred as one block, then raised a little. With one screen pixel to a
    // design pixel, a height of 250, a title of 50, a gap of 15 and a line of 35 make a block of
    // 100, so the title stands at 75 - 6 = 69.
    title->setY(roundHalfUp((height() - blockHeight) / 2) - byCs(6));
    placeBelow(lowerPart, *title, gap);
    centerX(*title, width() / 2);
    if (withButton) {
        interstitialButton->setX((width() - interstitialButton->width()) / 2 - byCs(INTERSTITIAL_BUTTON_SHIFT));
    } else {
        centerX(*secondLine, width() / 2);
    }
}

}  // namespace ui
