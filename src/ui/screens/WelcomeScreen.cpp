/*
 * Plays a queue of steps. `nextStep` takes the first one, puts it on the screen and listens for
 * its completion, which calls `nextStep` again. Skipping swaps the rest of the queue for a lone
 * sign-in, and an empty queue ends the tutorial once the last step has faded out.
 */
#include "ui/screens/WelcomeScreen.h"

#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/overlays/welcome/LoginView.h"
#include "ui/overlays/welcome/WelcomeManager.h"
#include "ui/overlays/welcome/WelcomeStep1.h"
#include "ui/overlays/welcome/WelcomeStep2.h"
#include "ui/overlays/welcome/WelcomeStep3.h"
#include "ui/overlays/welcome/WelcomeStep4.h"

namespace ui {

void WelcomeScreen::init() {
    // Must precede `nextStep`, which gives the step the screen's size.
    setSize(sW(), sH());
    footer = ownFooter = add<WelcomeFooter>();
    steps = {make<WelcomeStep1>(), make<WelcomeStep2>(), make<WelcomeStep3>(), make<WelcomeStep4>(),
             make<LoginView>(true)};
    nextStep();

    whiteBg->setBlending(true);
    fadeIn(*whiteBg, 1);
}

void WelcomeScreen::initialize() {
    addChild(skipButton);
    skipButton->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_ROMAN, 28, 0xC8C8C8));
    skipButton->setLabel(L("tutorial_4"));
    skipButton->setMinTouchSize(byCs(150), byCs(90));
    skipButton->setY(byCs(20));
    alignRight(*skipButton, width() - byCs(30));
    skipButton->triggered.add(this, &WelcomeScreen::skip);
    WelcomeStep::touchableFrom(fadeIn(*skipButton, 1).delay(4.5), skipButton);
}

void WelcomeScreen::draw() {
    AppScreen::draw();
    ownFooter->setSize(width(), height());
}

void WelcomeScreen::skip() {
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_SKIP);
    // A second tap would queue another sign-in.
    skipButton->setTouchable(false);
    ownFooter->setVisible(false);
    steps = {make<LoginView>(true)};
    nextStep();
}

void WelcomeScreen::nextStep() {
    // At once, not when it has slid out: a skipped step may be about to complete, and would end the next one.
    if (currentStep) currentStep->complete.removeAll(this);
    if (steps.empty()) {
        fadeOut(*currentStep, 0.5).onComplete(WelcomeManager::setWelcomeAsComplete);
        return;
    }

    // `previous` is null for the first step.
    const auto previous = std::exchange(currentStep, steps.front());
    steps.pop_front();
    currentStep->setSize(width(), height());
    currentStep->complete.add(this, &WelcomeScreen::nextStep);
    addChild(currentStep);
    // The step just added lies above the footer until this.
    bringToFront(*ownFooter);
    skipButton->setVisible(!std::dynamic_pointer_cast<LoginView>(currentStep));

    // A slide needs a step to push out; otherwise the change is immediate.
    if (previous && currentStep->transitionType == WelcomeStep::TRANSTION_TYPE_SLIDE) {
        slideFrom(previous);
    } else {
        removeChild(previous, true);
    }
}

void WelcomeScreen::slideFrom(const Ptr<WelcomeStep>& previous) {
    // Still visible for half a second, the old step must not take touches. Both tweens share
    // duration and easing, so the steps move as one strip.
    previous->setTouchable(false);
    Tween::to(previous, 0.5, {prop::x(-sW())}).ease(Ease::QuartOut).onComplete(previous, &WelcomeStep::dispose);
    Tween::from(currentStep, 0.5, {prop::x(sW())}).ease(Ease::QuartOut);
}

}  // namespace ui
