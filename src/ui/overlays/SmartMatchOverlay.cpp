/*
 * Runs a loop of drifting faces beside a delayed search for a player. The two meet in
 * `foundFriendPictureToDisplay`: the search's callbacks fill it, and `playCycle` looks at it
 * between two faces, so a found player waits for the current face to finish. `showFoundPlayer`
 * starts no new cycle, which ends the loop. Sending the gift and a failed search both end in
 * `close`.
 */
#include "ui/overlays/SmartMatchOverlay.h"

#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/managers/tracking/TransactionValues.h"
#include "logic/models/FriendModel.h"
#include "logic/models/ItemModel.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Random.h"
#include "platform/display/RoundedRect.h"
#include "ui/ViewController.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/graphics/Sunbeams.h"

namespace ui {

namespace {

// The search itself starts only after this time. With cycles of 1.2 seconds, the fifth begins at
// 4.8, the earliest that a found player can appear.
constexpr Millis SUSPENSE = 4s;
constexpr std::array<uint32_t, 4> DISC_COLORS = {0xFAB63A, 0x1EB6EA, 0xE9494A, 0x77F4D0};

// Rounding gives 1, 2 or 3. The 2 covers 1.5 to 2.5, twice the width that either end gets.
Ptr<Image> makePlaceholder() {
    return Assets::getImage("smart_match_dummy" + std::to_string(roundToInt(randomBetween(1, 3))));
}

}  // namespace

SmartMatchOverlay::SmartMatchOverlay(const Ptr<GiftModel>& gift)
    : OverlayView(TOP_COLOR, BOTTOM_COLOR, 1), gift(gift ? gift : GiftsManager::items.at(0)) {}

void SmartMatchOverlay::initialize() {
    infoField->setY(roundHalfUp(height() / 2) - byCs(300));

    const auto description = addChild(makeLabel(L("smart_match_desc"), Fonts::AVENIR_BOOK, 25));
    description->setWidth(byCs(540));
    centerX(*description, width() / 2);
    alignBottom(*description, height() - byCs(30));
}

void SmartMatchOverlay::addedHandler() {
    OverlayView::addedHandler();
    setHeadline("smart_match_progress");
    // Must be set before `playCycle`, which returns at once while it is false.
    animating = true;
    playCycle();
    loop().after(SUSPENSE, {this, &SmartMatchOverlay::search});
}

void SmartMatchOverlay::setHeadline(const std::string& textKey) {
    infoField->setText(L(textKey));
    centerX(*infoField, width() / 2);
}

void SmartMatchOverlay::search() {
    SmartMatchManager::getSmartMatch()
        .onSuccess(this, &SmartMatchOverlay::onFound)
        .onError(this, &SmartMatchOverlay::onNobodyFound);
}

void SmartMatchOverlay::onFound(const Ptr<FriendModel>& stranger) {
    // A picture that is at hand reports itself before it has been stored here, hence the frame's wait.
    const auto usePicture = [this] {
        loop().nextFrame({this, [this] { foundFriendPictureToDisplay = profilePicture; }});
    };
    // Needs no wait for the next frame, because it makes its own image and does not read
    // `profilePicture`.
    const auto usePlaceholder = [this] { foundFriendPictureToDisplay = makePlaceholder(); };
    // Stored before the picture is made, since the picture may report at once and
    // `showFoundPlayer` needs the name. Until one of the callbacks has run, placeholders keep
    // drifting.
    friendModel = stranger;
    profilePicture = make<CircledProfilePicture>(stranger, CircledProfilePicture::DEFAULT_COLOR, 150,
                                                 Callback<>{this, usePicture}, Callback<>{this, usePlaceholder});
}

void SmartMatchOverlay::onNobodyFound() {
    close();
    ViewController::showToaster(L("alert_error_smart_match_failed"));
}

void SmartMatchOverlay::playCycle() {
    // The last drift can still complete while the overlay fades out, and must not add another face
    // then.
    if (!animating) return;
    if (foundFriendPictureToDisplay) {
        showFoundPlayer();
    } else {
        driftPlaceholder();
    }
}

Ptr<Container> SmartMatchOverlay::addFace(const Ptr<DisplayObject>& picture) {
    const auto holder = add<Container>();
    // Centred on the holder's origin, so that scaling the holder grows the face from its middle.
    centerOn(*holder->addChild(picture), 0, 0);
    holder->setPosition(roundHalfUp(width() / 2), roundHalfUp(height() / 2));
    holder->setScale(0.5);
    return holder;
}

void SmartMatchOverlay::driftPlaceholder() {
    const auto picture = makePlaceholder();
    const auto face = addFace(picture);
    const double side = picture->width();
    // A corner radius of half the side makes the square a circle. The colours repeat after the
    // fourth face.
    const auto disc = make<RoundedRect>(side, side, side / 2, DISC_COLORS[currentColorId++ % DISC_COLORS.size()]);
    centerOn(*face->addChildAt(disc, 0), 0, 0);

    // The face grows from 0.2 to 1.2 seconds. It fades in until 0.7 and out again until 1.2, so it
    // has vanished when its completion starts the next cycle.
    Tween::to(face, 1, {prop::scale(1.5)})
        .delay(0.2)
        .ease(Ease::Linear)
        .onComplete(this, &SmartMatchOverlay::playCycle);
    fadeIn(*face, 0.5).delay(0.2).ease(Ease::Linear);
    fadeOutAndRemove(*face, 0.5).delay(0.7).ease(Ease::Linear);
}

void SmartMatchOverlay::showFoundPlayer() {
    const auto face = addFace(foundFriendPictureToDisplay);
    Tween::to(face, 0.5, {prop::scale(1)}).ease(Ease::BackOut);
    fadeIn(*face, 0.5).ease(Ease::Linear);
    // Placed directly above the background, which keeps the beams behind the face and the texts.
    addChildAt(make<Sunbeams>(true), childIndex(*bg) + 1)->setPosition(face->position());
    setHeadline("smart_match_found");

    const auto nameField = addChild(makeLabel(friendModel->displayName(), Fonts::KLINIC, 40));
    shrinkToWidth(*nameField, byCs(580));
    nameField->setY(face->y() + byCs(100));
    centerX(*nameField, width() / 2);

    const auto btnSend = add<WelcomeButton>(escapeMarkup(L("smart_match_send") + " " + gift->name));
    // The gift's name is escaped so that none of its characters are read as markup.
    btnSend->setWidth(byCs(580));
    placeBelow(*btnSend, *nameField, byCs(90));
    centerX(*btnSend, width() / 2);
    btnSend->triggered.add(this, &SmartMatchOverlay::send);
}

void SmartMatchOverlay::send() {
    // The overlay can outlast a forced logout, and this button is its only way out.
    if (GameManager::initiated) {
        GiftsManager::sendGift(gift, friendModel, TransactionValues::LOCATION_SMART_MATCH,
                               TransactionValues::SOURCE_SMART_MATCH, true);
    }
    close();
}

void SmartMatchOverlay::close() {
    // Stops the loop of faces, which would otherwise go on during the fade.
    animating = false;
    fadeOutAndRemove(*this, 0.2);
}

}  // namespace ui
