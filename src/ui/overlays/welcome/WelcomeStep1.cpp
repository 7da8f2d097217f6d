/*
 * Lets the artwork play alone, and builds the texts and the button when it signals that its
 * entrance is over. The button's tap fades the texts and hands the artwork a callback, from which
 * the step's own `complete` is dispatched once the pictures have burst.
 */
#include "ui/overlays/welcome/WelcomeStep1.h"

#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeButtonShine.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/overlays/welcome/WelcomeStepAssets.h"

namespace ui {

void WelcomeStep1::initialize() {
    footer->setVisible(false);
    artwork = add<WelcomeStepAssets>();
    artwork->complete.addOnce(this, &WelcomeStep1::showTexts);
}

void WelcomeStep1::showTexts() {
    const auto block = add<Container>();
    title = block->addChild(makeHeadline(L("tutorial_1"), 64, 0xFB730C));
    description = block->addChild(makeBody(L("tutorial_2"), 80));
    button = block->addChild(makeButton(L("tutorial_15"), 410));
    placeBelow(*description, *title, byCs(20));
    placeBelow(*button, *description, byCs(40));
    placeAboveMiddle(*block);

    rise(title, 0);
    wobbleTitle();
    rise(description, 0.3);
    pop(button, 1200ms);
    addShineOn(button, WelcomeButtonShine::TYPE_WHITE, 5000ms);
    button->triggered.addOnce(this, &WelcomeStep1::close);
}

// Both tweens change the scale, as `rise` does, so they follow each other: the rise without delay
// ends at 0.85 s, the swell runs from there to 0.95 s, and the return starts at that moment.
void WelcomeStep1::wobbleTitle() {
    Tween::to(title, 0.1, {prop::rotation(0.02), prop::scale(1.05)}).delay(0.85).ease(Ease::QuartIn);
    Tween::to(title, 0.15, {prop::rotation(0), prop::scale(1)}).delay(0.95).ease(Ease::QuartOut);
}

void WelcomeStep1::close() {
    fadeOut(*title, 0.5);
    fadeOut(*description, 0.5).delay(0.1);
    burstAway(*button);
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_WELCOME);
    artwork->close({this, [this] { complete.dispatch(); }});
}

}  // namespace ui
