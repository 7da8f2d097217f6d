/*
 * Brings up sunbeams and, in front of them, the card of the caught challenge, then clears both
 * away after a fixed time. The card leaves last, and its completion dispatches `end`.
 */
#include "ui/overlays/opening/ChallengeWonView.h"

#include <numbers>

#include "logic/models/ChallengeModel.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/graphics/Sunbeams.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

constexpr double LEAVING_TIME = 2;

}  // namespace

ChallengeWonView::ChallengeWonView(Ptr<ChallengeModel> challenge) : challenge(std::move(challenge)) {
    setTouchable(false);
}

void ChallengeWonView::init() {
    showSunbeams();
    showCard();
}

void ChallengeWonView::showSunbeams() {
    const auto sunbeams = add<Sunbeams>();
    sunbeams->setPosition(sW() / 2, sH() / 2);
    Tween::from(
        sunbeams, 0.6,
        {prop::rotation(std::numbers::pi / 4), prop::alpha(0), prop::scale(0.5), prop::y(sunbeams->y() + byCs(30))})
        .ease(Ease::SineOut);
    fadeOut(*sunbeams, 0.1).delay(LEAVING_TIME).ease(Ease::SineOut);
}

void ChallengeWonView::showCard() {
    const auto card = add<GiftsOpeningRecapViewItem>(challenge, CardOptions{.count = 1});
    // The pivot is set before the card is placed, since position, scale and rotation all refer to
    // it.
    card->alignPivot();
    centerOn(*card, sW() / 2, sH() / 2);
    Tween::from(card, 0.3, {prop::scale(0.25), prop::rotation(std::numbers::pi / 8), prop::alpha(0)})
        .ease(Ease::ExpoOut);
    // The card drops out below the screen from 2 to 2.3 seconds. The beams are gone by 2.1.
    Tween::to(card, 0.3, {prop::y(sH() + card->height())})
        .delay(LEAVING_TIME)
        .ease(Ease::ExpoIn)
        .onComplete(this, [this] { end.dispatch(); });
}

}  // namespace ui
