/*
 * Swaps a small card for an HD copy, which flies from the card's place to the middle of the stage
 * and back. The place saved at construction is both the start and the end of the trip. `zoomBack`
 * ends by showing the small card again and removing the overlay.
 */
#include "ui/overlays/CollectionDetailsOverlay.h"

#include "logic/models/ItemPhoenixModel.h"
#include "nativeExtensions/Share.h"
#include "ui/controls/CollectionDetailsItem.h"
#include "ui/controls/CollectionDetailsItemHD.h"
#include "ui/utils/NativeSharingManager.h"

namespace ui {
namespace {

constexpr double SMALL_SCALE = 1.0 / CollectionDetailsItemHD::sizeFactor;

// A phoenix has no row in the configuration, so its line is among the texts.
std::string descriptionOf(const Collectible& model) {
    return dynamic_cast<const ItemPhoenixModel*>(&model) ? L("phoenix_description_" + model.kind_id())
                                                         : model.description;
}

}  // namespace

// Members are initialised in the order of their declaration. `detailsItem` must stay before the
// two that read it, as the parameter has been moved from by then.
CollectionDetailsOverlay::CollectionDetailsOverlay(Ptr<CollectionDetailsItem> card)
    : OverlayView(0x2D686E, 0x2F375C, 1),
      detailsItem(std::move(card)),
      globalItemPosition(detailsItem->localToGlobal()),
      detailsItemHD(add<CollectionDetailsItemHD>(detailsItem->model)) {}

void CollectionDetailsOverlay::init() {
    // The card is first laid out at its final place and full size, because the target and the
    // description's top are measured there. Only then does it jump to the small card's place.
    centerOn(*detailsItemHD, sW() / 2, sH() / 2 - byCs(60));
    const Point target = detailsItemHD->position();
    addDescription(detailsItemHD->bounds().bottom() + byCs(30));

    detailsItem->setVisible(false);
    detailsItemHD->setPosition(globalItemPosition);
    detailsItemHD->setScale(SMALL_SCALE);
    // The HD picture waits for the end of the flight. A tap back before that kills this tween, so
    // the load does not start.
    flyCardTo(target, 1).onComplete(detailsItemHD, &CollectionDetailsItemHD::loadHD);

    // Added after the card and the description, so it lies above them; the share button comes
    // later and keeps its own taps.
    addChild(bgButton)->triggered.add(this, &CollectionDetailsOverlay::zoomBack);
    if (nativeExtensions::Share::instance().isSupported()) addShareButton();
}

void CollectionDetailsOverlay::addDescription(double top) {
    descField = addChild(makeLabel(descriptionOf(*detailsItem->model), Fonts::AVENIR_ROMAN, 28));
    descField->setWidth(sW() - byCs(120));
    descField->setPosition(byCs(60), top);
    fadeIn(*descField, 1.5).delay(0.6);
}

void CollectionDetailsOverlay::addShareButton() {
    const auto button = addChild(makeImageButton("header_share_btn", 150));
    alignRight(*button, sW() - byCs(30));
    button->setY(byCs(30));
    button->triggered.add(this, [this] { NativeSharingManager::shareItem(detailsItem->model); });
}

Tween CollectionDetailsOverlay::flyCardTo(Point position, double scale) {
    Tween::killAll(*detailsItemHD);
    return Tween::to(detailsItemHD, 0.75, {prop::x(position.x), prop::y(position.y), prop::scale(scale)})
        .ease(Ease::ExpoInOut);
}

void CollectionDetailsOverlay::zoomBack() {
    playTapSound();
    // A second tap during the flight would start the way back again.
    bgButton->setTouchable(false);
    fadeOut(*bg, 0.3);
    // The description may still be waiting or fading in, and that tween would work against the
    // fade out.
    Tween::killAll(*descField);
    fadeOut(*descField, 0.3);
    flyCardTo(globalItemPosition, SMALL_SCALE).onComplete(this, [this] {
        detailsItem->fadeStroke();
        detailsItem->setVisible(true);
        removeFromParent(true);
    });
}

}  // namespace ui
