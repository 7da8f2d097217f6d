/*
 * Passes a gift between two pictures in an endless loop. `start` slides the players in, and the
 * end of the second slide calls `sendGift`, which swaps `giver` and `receiver` after each trip and
 * calls itself again. The loop ends when `stop` has set `stopped` or the control is off the stage.
 * The slides aim at the players' current places, so `draw` must have placed them before `start`.
 */
#include "ui/overlays/welcome/WelcomeStep3Animation.h"

#include "platform/core/Random.h"
#include "ui/animations/Burst.h"
#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

namespace {

// How far outside its place a player fades in and out, in design pixels.
constexpr double SLIDE = 150;

Tween slideIn(const Ptr<Image>& player, double offset) {
    // The tween runs from the given values to those the player has now. The constructor left the
    // alpha at 0, so without this it would fade from 0 to 0.
    player->setAlpha(1);
    return Tween::from(player, 0.5, {prop::x(player->x() + offset), prop::alpha(0)}).ease(Ease::QuartOut);
}

void slideOut(const Ptr<Image>& player, double offset) {
    Tween::to(player, 0.5, {prop::x(player->x() + offset), prop::alpha(0)}).ease(Ease::QuartIn);
}

}  // namespace

WelcomeStep3Animation::WelcomeStep3Animation() {
    setTouchable(false);
    setHeight(leftPlayer->height());
    leftPlayer->setAlpha(0);
    rightPlayer->setAlpha(0);
    gift->setVisible(false);
}

void WelcomeStep3Animation::draw() {
    leftPlayer->setPosition(leftPlayer->width() / 2, height() / 2);
    rightPlayer->setPosition(width() - rightPlayer->width() / 2, height() / 2);
    gift->setPosition(giftPosition(giver), height() / 2);
}

double WelcomeStep3Animation::giftPosition(const Ptr<Image>& player) const {
    return player->x() + (player == leftPlayer ? byCs(50) : -byCs(50));
}

void WelcomeStep3Animation::start() {
    slideIn(leftPlayer, -byCs(SLIDE));
    slideIn(rightPlayer, byCs(SLIDE)).delay(0.1).onComplete(this, &WelcomeStep3Animation::sendGift);
}

void WelcomeStep3Animation::sendGift() {
    if (stopped || !stage()) return;
    // The rounded draw is 0 to 3, so the names run from 1 to 4: 2.6 becomes 3 and gives
    // `welcome_gift4`.
    gift->setTexture(Assets::getTexture("welcome_gift" + std::to_string(1 + roundToInt(randomBetween(0, 3)))));
    gift->setVisible(true);
    // No start needs to be set: after the swap, the gift already rests beside the new giver.
    Tween::to(gift, 1.35, {prop::x(giftPosition(receiver))})
        .delay(randomBetween(0.5, 1))
        .ease(Ease::Linear)
        .onStart(this, [this] { WelcomeStep::bounce(giver); })
        .onComplete(this, [this] {
            add<Burst>(150, 30)->setPosition(receiver->position());
            WelcomeStep::bounce(receiver);
            std::swap(giver, receiver);
            sendGift();
        });
}

void WelcomeStep3Animation::stop() {
    stopped = true;
    // The running trip must go before the fade is added, or the fade would be killed with it.
    Tween::killAll(*gift);
    fadeOutAndRemove(*gift, 0.3);
    slideOut(leftPlayer, -byCs(SLIDE));
    slideOut(rightPlayer, byCs(SLIDE));
}

}  // namespace ui
