/*
 * Leads the player through rounds of taps on the footer's button, then a wonder, then an offer to
 * spend the luck. When a round of texts is done, its tap handler calls `startRound` to put the
 * next handler in its place, and `clearBlock` to bring the next text. `tapCount` is shared by the
 * rounds and starts again at 0 in each. The last round fills the footer's ring instead, which
 * leads to the wonder, and the button of the final offer dispatches `complete`.
 */
#include "ui/overlays/welcome/WelcomeStep2.h"

#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "platform/core/EventLoop.h"
#include "ui/ViewController.h"
#include "ui/animations/Burst.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeButtonShine.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/overlays/welcome/WelcomePinata.h"

namespace ui {

namespace {

constexpr int TAPS_PER_ROUND = 5;
constexpr int TAPS_TO_FILL_RING = 10;
constexpr Millis PAUSE_BETWEEN_ROUNDS = 2000ms;
// The usual green of luck is as light as the button, and cannot be read on it.
constexpr uint32_t GREEN_ON_BLUE = 0xC4FFE6;

}  // namespace

void WelcomeStep2::initialize() {
    footer->welcomeAnimation();
    startRound(3000ms, &WelcomeStep2::onFirstRoundTap);
    introduceButton();
}

// The old handler goes at once and the new one comes after the pause, so taps in between count for
// neither round.
void WelcomeStep2::startRound(Millis pause, Handler onTap) {
    footer->luckButtonTap.removeAll(this);
    tapCount = 0;
    loop().after(pause, {this, [this, onTap] { footer->luckButtonTap.add(this, onTap); }});
}

// Needs both `headline` and `companion`, so it can follow a block that has set the two, as
// `introduceButton` and `introduceLuck` do.
void WelcomeStep2::clearBlock(Handler next) {
    fadeOut(*companion, 0.2);
    // The headline's fade ends last, at 0.3 s against 0.2 s for the companion, so the block is
    // emptied when both are gone, and before the next method fills it.
    fadeOut(*headline, 0.2).delay(0.1).onComplete(this, [this, next] {
        block->removeChildren(true);
        (this->*next)();
    });
}

void WelcomeStep2::introduceButton() {
    headline = block->addChild(makeHeadline(L("tutorial_3"), 58));
    companion = block->addChild(makeBody(aroundLuck("tutorial_5") + ".", 80));
    placeBelow(*companion, *headline, byCs(40));
    placeAboveMiddle(*block, 50);
    rise(headline, 0.5);
    rise(companion, 0.8);
}

void WelcomeStep2::onFirstRoundTap() {
    if (++tapCount == 1) TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_BUTTON01);
    if (tapCount < TAPS_PER_ROUND) return;
    startRound(PAUSE_BETWEEN_ROUNDS, &WelcomeStep2::onSecondRoundTap);
    clearBlock(&WelcomeStep2::introduceLuck);
}

void WelcomeStep2::introduceLuck() {
    companion = block->addChild(Assets::getLocalizedLuckIcon());
    companion->alignPivot();
    // With its pivot in the centre, the icon needs half its height as y, so that its top edge lies
    // at the block's 0.
    companion->setPosition(stageWidth / 2, companion->height() / 2);
    headline = block->addChild(makeHeadline(capitalLuckGreenHtmlString() + "<br/>" + L("tutorial_6"), 56));
    placeBelow(*headline, *companion, byCs(20));
    placeAboveMiddle(*block);

    block->add<Burst>()->setPosition(companion->position());
    Tween::from(companion, 0.3, {prop::scale(0), prop::alpha(0)}).ease(Ease::BackOut);
    grow(headline, 0.6);
}

void WelcomeStep2::onSecondRoundTap() {
    if (++tapCount < TAPS_PER_ROUND) return;
    // The fifth tap of this round is the tenth that counted, after five in the first.
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_BUTTON10);
    startRound(PAUSE_BETWEEN_ROUNDS, &WelcomeStep2::onRingTap);
    clearBlock(&WelcomeStep2::announceWonder);
}

void WelcomeStep2::announceWonder() {
    headline = block->addChild(makeHeadline(L("tutorial_7"), 56));
    placeAboveMiddle(*block);
    grow(headline, 0.6);
}

void WelcomeStep2::onRingTap() {
    // The third tap gives 0.3. Without the cast the division would be one of whole numbers, and
    // stay 0 up to the last tap.
    const double share = static_cast<double>(++tapCount) / TAPS_TO_FILL_RING;
    footer->welcomePinata->setVisible(true);
    const Tween filling =
        Tween::to(footer->welcomePinata, 0.1, {prop::of(&WelcomePinata::progress, &WelcomePinata::setProgress, share)});
    if (tapCount < TAPS_TO_FILL_RING) return;
    footer->luckButtonTap.removeAll(this);
    fadeOutAndRemove(*headline, 0.2);
    // The wonder waits for the last tap's tween, so that the ring is seen to close before the
    // button goes.
    filling.onComplete(this, &WelcomeStep2::startWonder);
}

void WelcomeStep2::startWonder() {
    // The player has skipped while the ring closed.
    if (!footer->visible()) return;
    footer->hideLuckButtonAnimation();
    ViewController::startWonder(WondersManager::wonderTutorialModel)->addOnce(this, &WelcomeStep2::onWonderEnded);
}

// A miss pays as well as a catch: the next steps need the luck.
void WelcomeStep2::onWonderEnded() {
    footer->welcomePinata->setProgress(0);
    footer->welcomePinata->setVisible(false);
    footer->showLuckButtonAnimation();
    footer->addLuck(WondersManager::wonderTutorialModel->catchedReward());
    offerToSpend();
}

void WelcomeStep2::offerToSpend() {
    // The block is free for this without `clearBlock`: `onRingTap` has already had the last
    // headline faded out and removed.
    headline = block->addChild(makeHeadline(aroundLuck("tutorial_8", "tutorial_9"), 56));
    const std::string luck = styled(L("luck"), GREEN_ON_BLUE, Fonts::AVENIR_BLACK);
    // No blank stands between the word and the exclamation, so a language that wants one there
    // must have it in that text.
    const auto button = block->addChild(makeButton(L("tutorial_11") + " " + luck + L("tutorial_exclamation")));
    placeBelow(*button, *headline, byCs(60));
    placeAboveMiddle(*block, 50);

    grow(headline, 1);
    pop(button, 3000ms);
    addShineOn(button, WelcomeButtonShine::TYPE_WHITE, 6000ms);
    // The listener lives in the button's own signal, hence the bare pointer: a counted one would
    // let an untapped button keep itself alive.
    button->triggered.addOnce(this, [this, tapped = button.get()] {
        tapped->setEnabled(false);
        TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_WONDER);
        complete.dispatch();
    });
}

}  // namespace ui
