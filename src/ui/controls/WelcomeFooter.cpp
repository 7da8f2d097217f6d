/*
 * Adapts the footer for the welcome screens, where the luck is a local count in currentLuck. A tap
 * starts the button's animation, which gets addLuck as its callback, and addLuck and removeLuck
 * both pass through onLuckChange to show the new total. The usual counters start hidden, and the
 * first tap reveals the luck.
 */
#include "ui/controls/WelcomeFooter.h"

#include "logic/managers/tracking/TrackingManager.h"
#include "ui/animations/LuckButtonAnimation.h"
#include "ui/controls/PinataBar.h"
#include "ui/overlays/welcome/WelcomePinata.h"
#include "ui/utils/Views.h"

namespace ui {

void WelcomeFooter::init() {
    Footer::init();
    const std::initializer_list<Ptr<DisplayObject>> notYetShown{lpsField, lpsIcon,   lpsScale, luckField,
                                                                luckIcon, luckScale, pinataBar};
    for (const auto& part : notYetShown) part->setVisible(false);

    const double buttonHeight = luckButtonContainer->height();
    welcomePinata = band->add<WelcomePinata>(buttonHeight / 2 + byCs(5), buttonHeight);
    welcomePinata->setVisible(false);
}

void WelcomeFooter::draw() {
    Footer::draw();
    // Follows the button's container, so it must come after the base class has done its layout.
    welcomePinata->setX(luckButtonContainer->x());
}

void WelcomeFooter::buttonTap() {
    playSound();
    postponeWiggle();
    luckBtnAnimation->start(1, {this, &WelcomeFooter::addLuck}, false, true);
    TrackingManager::luckButtonTapped(1);
    playPressAnimation();
    revealLuckCounter();
    luckButtonTap.dispatch();
}

void WelcomeFooter::revealLuckCounter() {
    // Later taps must not start the fade again.
    if (luckField->visible()) return;
    luckField->setVisible(true);
    luckIcon->setVisible(true);
    fadeIn(*luckField, 1);
    fadeIn(*luckIcon, 1);
}

void WelcomeFooter::onLuckChange() {
    showLuck(currentLuck);
}

void WelcomeFooter::addLuck(double luck) {
    pulse(luckIconContainer);
    currentLuck += luck;
    onLuckChange();
}

void WelcomeFooter::removeLuck(double luck) {
    const auto loss = band->addChild(makeLabel("-" + numberToText(luck), Fonts::AVENIR_BLACK, 50, 0xFB730C));
    loss->setTouchable(false);
    // The loss is lined up with the right edge of the counter, then rises from it.
    alignRight(*loss, luckField->bounds().right());
    loss->setY(luckField->y());
    Tween::to(loss, 1.5, {prop::y(loss->y() - byCs(120))}).ease(Ease::Linear);
    fadeIn(*loss, 0.25);
    // The fade runs from 1.25 to 1.5 seconds, so the label is removed just as its rise ends.
    fadeOutAndRemove(*loss, 0.25).delay(1.25);

    currentLuck -= luck;
    onLuckChange();
}

void WelcomeFooter::showLuckButtonAnimation() {
    luckBtnAnimation->setVisible(true);
}

void WelcomeFooter::hideLuckButtonAnimation() {
    luckBtnAnimation->setVisible(false);
}

}  // namespace ui
