/*
 * Shows the standard picture at once and lets a high-definition one take its place when `loadHD`
 * is called and succeeds. Both pictures get the same box, so the exchange does not shift anything.
 */
#include "ui/controls/CollectionDetailsItemHD.h"

#include "ui/controls/CollectibleAsset.h"
#include "ui/controls/CollectionCardParts.h"
#include "ui/controls/CollectionDetailsItem.h"

namespace ui {

CollectionDetailsItemHD::CollectionDetailsItemHD(Ptr<Collectible> member) : model(std::move(member)) {
    bg->setSize(byCs(CollectionDetailsItem::WIDTH) * sizeFactor, byCs(CollectionDetailsItem::HEIGHT) * sizeFactor);
    assetSD = addPicture(model->assetSD());
    addChild(makeCardName(bg->width(), 464, sizeFactor))->setText(model->name);
}

Ptr<CollectibleAsset> CollectionDetailsItemHD::addPicture(const CollectiblePicture& picture) {
    auto asset = add<CollectibleAsset>(picture);
    placeCardPicture(*asset, {380, 420}, {bg->width(), bg->height()}, 70);
    return asset;
}

void CollectionDetailsItemHD::loadHD() {
    assetHD = addPicture(model->assetHD());
    // `complete` arrives from within `show`, before a fade would begin. The standard picture is
    // gone by then, so a fade would start from a bare card.
    assetHD->noAlpha = true;
    // Once disposed, it neither shows its stand-in picture nor completes.
    assetHD->error.add(this, [this] { assetHD->dispose(); });
    // `complete` repeats at every draw, but the exchange must happen once.
    assetHD->complete.addOnce(this, [this] {
        assetSD->dispose();
        hdComplete.dispatch();
    });
}

}  // namespace ui
