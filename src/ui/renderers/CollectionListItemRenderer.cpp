/*
 * Builds the tile once in `init`, swaps its picture in `setData`, and works out in `draw` which
 * members of the family were ever owned. That list of flags decides the bullets and helps to
 * decide the lock, which chooses between the name and the question mark. Gifts, wonders and a
 * ready session invalidate the whole tile, while a change of the items to badge has a flag of its
 * own.
 */
#include "ui/renderers/CollectionListItemRenderer.h"

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "ui/controls/Badge.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/controls/CollectionCardParts.h"
#include "ui/controls/LockHint.h"

namespace ui {
namespace {

constexpr std::string_view BADGES_INVALID = "invalidationFlagBadges";

}  // namespace

void CollectionListItemRenderer::init() {
    setSize(byCs(WIDTH), byCs(HEIGHT));
    addChild(makeCardFace(width(), height()))->triggered.add(this, &CollectionListItemRenderer::onFaceTap);

    const auto marks = add<Container>();
    // The marks lie over the face, so they must let touches through to it.
    marks->setTouchable(false);
    nameField = marks->addChild(makeCardName(width(), 160));
    qMark = marks->addChild(Assets::getImage("coll_qmark"));
    centerOn(*qMark, width() / 2, nameField->bounds().center().y);
    bulletsContainer = marks->add<Container>();
    bulletsContainer->setY(byCs(240));
    completeContainer = marks->add<Container>();
    buildCompleteFrame();
    lockedText = marks->add<LockHint>(LockHint::Form::Tile);
    centerX(*lockedText, width() / 2);
    badge = marks->add<Badge>();
    badge->setPosition(width() - byCs(45), byCs(15));

    invalidateOn(GiftsManager::pendingGiftsChange, Invalid::ALL);
    invalidateOn(WondersManager::wondersChange, Invalid::ALL);
    invalidateOn(StartupManager::gameSessionReady, Invalid::ALL);
    invalidateOn(GiftsManager::collectiblesToBadgeChange, BADGES_INVALID);
}

void CollectionListItemRenderer::buildCompleteFrame() {
    completeContainer->addChild(Assets::get9ScaleImage("card_stroke_complete"))->setSize(width(), height());
    centerOn(*completeContainer->addChild(Assets::getImage("card_diamond_complete")), width() / 2, height() - byCs(3));
}

void CollectionListItemRenderer::setData(const ListItem& item) {
    const auto family = item.as<Collectible>();
    // An item that is no collectible is ignored, and the same family again does not rebuild the
    // picture.
    if (!family || family == model) return;
    BasicItemRenderer::setData(item);
    model = family;
    removeChild(asset, true);
    // Index 1 puts the picture above the card face and below the marks.
    asset = addChildAt(make<CollectibleAsset>(model->assetSD()), 1);
    placeCardPicture(*asset, {130, 150}, {width(), height()});
    // The badge depends on the family too, but `draw` counts it anew just for this flag.
    invalidate(BADGES_INVALID);
}

void CollectionListItemRenderer::draw() {
    BasicItemRenderer::draw();
    if (!model) return;
    if (isInvalid(Invalid::DATA) || isInvalid(BADGES_INVALID)) showFamily();
    if (isInvalid(BADGES_INVALID)) {
        // Entries are matched by kind, so two of this family's kind give 2.
        badge->setValue(static_cast<int>(
            std::ranges::count(GiftsManager::collectiblesToBadge, model->kind_id(), &Collectible::kind_id)));
    }
}

void CollectionListItemRenderer::showFamily() {
    std::vector<bool> owned;
    bool complete = false;
    if (std::dynamic_pointer_cast<ItemPhoenixModel>(model)) {
        // The tier reached stands for those below it: with a maximum of 5, a phoenix of 2 gives
        // two true flags and three false. The last flag thus tells whether the set is complete.
        for (int tier = 1; tier <= AppConstants::PHOENIXES_MAX; ++tier)
            owned.push_back(tier <= ProfileManager::phoenix());
        complete = owned.back();
    } else {
        const auto family = VariationsManager::getAllCollectibles(*model);
        // A logout makes the wonders anew. Until the grid is refilled, a tile may hold one that has no family left.
        for (const auto& member : family) owned.push_back(member && member->hasBeenOwnedAtLeastOnce());
        complete = VariationsManager::isFamilyComplete(family);
    }
    // The flags are asked as well, because those of a phoenix come from the profile and not from
    // the model.
    unlocked = model->anyVariationHasBeenOwnedAtLeastOnce() || std::ranges::count(owned, true) > 0;

    // A hint left open by an earlier tap goes first, since the tile may now show another family or
    // an unlocked one.
    lockedText->hide();
    LockHint::setLockedLook(*asset, !unlocked);
    qMark->setVisible(!unlocked);
    nameField->setVisible(unlocked);
    nameField->setText(model->name);
    completeContainer->setVisible(complete);
    bulletsContainer->setVisible(!complete);
    showBullets(owned);
}

void CollectionListItemRenderer::showBullets(const std::vector<bool>& owned) {
    bulletsContainer->removeChildren(true);
    double x = 0;
    for (const bool isOwned : owned) {
        const auto bullet = Assets::getImage(isOwned ? "coll_bullet_owned" : "coll_bullet_pending");
        bulletsContainer->addChild(bullet)->setX(x);
        // Centred on the container's zero line, so that images of unequal height share one axis.
        centerY(*bullet, 0);
        x += bullet->width() + byCs(12);
    }
    centerX(*bulletsContainer, width() / 2);
}

void CollectionListItemRenderer::onFaceTap() {
    if (model && !unlocked) lockedText->show(*model, asset, {qMark, bulletsContainer});
}

}  // namespace ui
