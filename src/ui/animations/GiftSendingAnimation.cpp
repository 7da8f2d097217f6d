/*
 * Plays in two stages that are joined by the signals of GiftsManager. The listeners are added in
 * init and the parts are built in initialize, so an outcome can arrive while there is nothing to
 * animate; both handlers check for that and then just dispose. A success waits for the gift's
 * picture, then runs the card, the name and, for a variation, the star side by side on matching
 * delays. The card's landing starts the burst, the points and the friend's exit, and the end of
 * the veil's fade disposes of the whole.
 */
#include "ui/animations/GiftSendingAnimation.h"

#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/models/FriendModel.h"
#include "logic/models/GiftModel.h"
#include "ui/animations/Burst.h"
#include "ui/animations/LevelParticlesAnimation.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/controls/HomeProfileView.h"
#include "ui/graphics/Sunbeams.h"
#include "ui/screens/HeaderScreen.h"

namespace ui {

namespace {

// Seconds.
constexpr double DEPARTURE = 0.5;
constexpr double TRAVEL = 1.5;
constexpr double STAR_ENTRANCE = 0.75;

constexpr double CARD_SCALE_AT_ENDS = 0.6;

// The card and the name share this delay and ease as well as TRAVEL, which keeps them in step:
// both leave at 0.5 s and arrive at 2 s.
Tween travel(const Tween& tween) {
    return tween.delay(DEPARTURE).ease(Ease::slowMotion(0.25, 0.8));
}

}  // namespace

GiftSendingAnimation::GiftSendingAnimation(Ptr<GiftModel> gift, Ptr<FriendModel> recipient)
    : gift(std::move(gift)), recipient(std::move(recipient)) {}

void GiftSendingAnimation::init() {
    GiftsManager::sendGiftSuccess.add(this, &GiftSendingAnimation::onSuccess);
    GiftsManager::sendGiftFail.add(this, &GiftSendingAnimation::onFailure);
}

void GiftSendingAnimation::dispose() {
    // Needed when the animation is removed before any outcome. After an outcome it finds nothing
    // left to remove.
    stopListening();
    Control::dispose();
}

void GiftSendingAnimation::stopListening() {
    GiftsManager::sendGiftSuccess.removeAll(this);
    GiftsManager::sendGiftFail.removeAll(this);
}

void GiftSendingAnimation::initialize() {
    const double bandWidth = byCs(HomeProfileView::CONTENT_WIDTH);
    const auto friendPicture = make<CircledProfilePicture>(recipient);
    bandLeft = roundHalfUp((width() - bandWidth) / 2);
    pictureSide = friendPicture->width();

    // Must stay the first child: addAboveVeil inserts at index 1, which is over the veil but under
    // the name and the friend.
    veil = add<Quad>(width(), height(), Colors::BLACK);
    veil->setAlpha(0.14);

    nameField = addChild(makeLabel(gift->name, Fonts::KLINIC, 35));
    // The name has the room between the two pictures, one at each end of the band.
    shrinkToWidth(*nameField, bandWidth - 2 * pictureSide);
    nameField->setPosition(bandLeft + pictureSide, byCs(175));
    // Snapping would make the slow glide move in visible steps.
    nameField->setSnapToPixels(false);
    nameField->setAlpha(0);

    friendHolder = add<Container>();
    friendHolder->setPosition(bandLeft + bandWidth - pictureSide / 2,
                              byCs(HeaderScreen::HEADER_HEIGHT) + pictureSide / 2);
    centerOn(*friendHolder->addChild(friendPicture), 0, 0);

    // Made now although flyCard first shows it, so that loading can overlap the wait for the
    // outcome.
    giftPicture = make<CollectibleAsset>(gift->assetSD());
    giftPicture->setSize(pictureSide - byCs(50), pictureSide - byCs(50));
}

void GiftSendingAnimation::onSuccess() {
    stopListening();
    // The home screen was not up to show it.
    if (!isInitialized()) return dispose();

    if (giftPicture->isComplete) {
        playJourney();
    } else {
        giftPicture->complete.addOnce(this, &GiftSendingAnimation::playJourney);
    }
}

void GiftSendingAnimation::onFailure() {
    stopListening();
    if (!isInitialized()) return dispose();

    // The veil and the friend both fade from 0.5 to 0.7 s, so disposing at the friend's completion
    // cuts nothing short.
    fadeOut(*veil, 0.2).delay(0.5);
    dismissFriend(0.5).onComplete(this, &GiftSendingAnimation::dispose);
}

void GiftSendingAnimation::playJourney() {
    flyCard();
    glideName();
    if (gift->variation()) dropStar();
}

void GiftSendingAnimation::flyCard() {
    card = addAboveVeil(make<Container>());
    const auto panel = card->addChild(Assets::get9ScaleImage("coll_item_list_bgOff"));
    const double panelWidth = giftPicture->width() + byCs(18);
    panel->setSize(panelWidth, 1.25 * panelWidth);
    centerOn(*panel, 0, 0);
    centerOn(*card->addChild(giftPicture), 0, 0);

    const double y = friendHolder->y() - byCs(20);
    card->setPosition(bandLeft + giftPicture->width() / 2, y);
    card->setScale(CARD_SCALE_AT_ENDS);
    fadeIn(*card, 0.15).delay(DEPARTURE);
    // The card ends at the height and scale it began with; on the way it rises by byCs(40) and
    // grows to full size.
    const Tween flight = Tween::to(
        card, TRAVEL,
        {prop::x(friendHolder->x()), prop::y(y).through({y - byCs(40)}), prop::scale(CARD_SCALE_AT_ENDS).through({1})});
    travel(flight).onComplete(this, &GiftSendingAnimation::onArrival);
}

void GiftSendingAnimation::glideName() {
    fadeIn(*nameField, 0.1).delay(DEPARTURE);
    // Starts at 0.5 + 1.5 - 0.1 = 1.9 s, so the name has vanished just as the card lands.
    fadeOut(*nameField, 0.1).delay(DEPARTURE + TRAVEL - 0.1);
    // Stops with the name's right edge at the left edge of the friend's picture.
    travel(Tween::to(nameField, TRAVEL, {prop::x(friendHolder->x() - pictureSide / 2 - nameField->width())}));
}

void GiftSendingAnimation::dropStar() {
    const auto holder = make<Container>();
    const auto star = holder->addChild(makeCenteredImage(VariationsManager::getStarImageIdForModel(*gift)));
    holder->add<Sunbeams>(true, 0.5);
    holder->setPosition(width() / 2, nameField->y() - star->height() / 2);
    // The sunbeams have no entrance tween of their own, so the holder joins the display only when
    // the star starts to drop.
    Tween::delayedCall(STAR_ENTRANCE, this, [this, holder] { addAboveVeil(holder); });

    Tween::from(star, 0.5, {prop::y(-byCs(25)), prop::alpha(0)}).delay(STAR_ENTRANCE).ease(Ease::ExpoOut);
    fadeOut(*holder, 0.5).delay(1.5);
}

void GiftSendingAnimation::onArrival() {
    card->dispose();
    friendHolder->setScale(1.08);
    Tween::to(friendHolder, 0.5, {prop::scale(1)}).ease(Ease::ExpoOut);
    add<Burst>(100, 30)->setPosition(friendHolder->position());

    const auto points = make<LevelParticlesAnimation>(gift->levelMin, friendHolder->x(), bandLeft + pictureSide / 2);
    addAboveVeil(points)->setY(friendHolder->y());

    dismissFriend(0.6).ease(Ease::SineIn);
    // The friend is gone after 0.6 + 0.2 = 0.8 s. Disposal hangs on the veil instead, at 1.3 + 0.3
    // = 1.6 s, to leave the points time to fly.
    fadeOut(*veil, 0.3).delay(1.3).onComplete(this, &GiftSendingAnimation::dispose);
}

Tween GiftSendingAnimation::dismissFriend(double delay) {
    return Tween::to(friendHolder, 0.2, {prop::x(friendHolder->x() + byCs(80)), prop::alpha(0)}).delay(delay);
}

}  // namespace ui
