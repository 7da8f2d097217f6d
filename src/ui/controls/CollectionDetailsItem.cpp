/*
 * Shows one collectible as a card and keeps it in step with the game's state. `init` builds the
 * lasting parts and subscribes to the changes, and `draw` refreshes only what was invalidated: the
 * member's look, the badge or both. `showMember` also stores whether the member is locked, which
 * later decides between the hint and `triggered` on a tap.
 */
#include "ui/controls/CollectionDetailsItem.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "logic/utils/Lists.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/controls/CollectionCardParts.h"
#include "ui/controls/LockHint.h"

namespace ui {
namespace {

// A flag of its own lets a change of the badges skip `showMember`, which would rebuild the stroke.
constexpr std::string_view BADGES_INVALID = "invalidationFlagBadges";

}  // namespace

void CollectionDetailsItem::init() {
    setSize(byCs(WIDTH), byCs(HEIGHT));
    addChild(makeCardFace(width(), height()))->triggered.add(this, &CollectionDetailsItem::onFaceTap);

    container = add<Container>();
    container->setTouchable(false);
    asset = container->add<CollectibleAsset>(model->assetSD());
    placeCardPicture(*asset, {190, 210}, {width(), height()});
    nameField = container->addChild(makeCardName(width(), 230));
    nameField->setText(model->name);
    qMark = container->addChild(Assets::getImage("coll_qmark"));
    centerX(*qMark, width() / 2);
    qMark->setY(height() - byCs(80));
    buildCountTab();
    lockedText = container->add<LockHint>(LockHint::Form::Card);
    centerX(*lockedText, width() / 2);
    badge = container->addChild(Assets::getImage("CardNewBadge_" + LocalizationManager::localeID()));
    alignRight(*badge, width());

    invalidateOn(WondersManager::wondersChange, Invalid::DATA);
    invalidateOn(GiftsManager::collectiblesToBadgeChange, BADGES_INVALID);
}

void CollectionDetailsItem::buildCountTab() {
    countTab = container->add<Container>();
    const double tabWidth = countTab->addChild(Assets::getImage("card_count_bg"))->width();
    const auto format = Assets::getLabelFactory(Fonts::AVENIR_BLACK, 20, 0xB8B8B8);
    countField = countTab->add<TextField>(tabWidth, byCs(38), "", format, AutoSize::ShrinkToFit);
    centerX(*countTab, width() / 2);
    countTab->setY(height());
    // The tab is built for an `ItemPhoenixModel` too and merely hidden, so `showMember` can fill
    // the count without a check.
    countTab->setVisible(!std::dynamic_pointer_cast<ItemPhoenixModel>(model));
}

void CollectionDetailsItem::draw() {
    if (isInvalid(Invalid::DATA)) showMember();
    if (isInvalid(BADGES_INVALID)) badge->setVisible(listed(GiftsManager::collectiblesToBadge, model));
}

void CollectionDetailsItem::showMember() {
    locked = !model->hasBeenOwnedAtLeastOnce();
    const double alpha = locked ? LockHint::LOCKED_ALPHA : 1;

    // A hint left open by an earlier tap may no longer be true after the change that caused this
    // draw.
    lockedText->hide();
    LockHint::setLockedLook(*asset, locked);
    qMark->setVisible(locked);
    nameField->setVisible(!locked);
    countField->setText("x" + numberToText(model->receivedAtCurrentPhoenix()));
    countTab->setAlpha(alpha);

    // Without a variation `stroke` stays null, which is what `fadeStroke` tests.
    if (!model->variation()) return;
    // The stroke's image depends on the lock state, so each refresh replaces it. The old one goes
    // first, so that the index taken below is already the right one.
    container->removeChild(stroke, true);
    stroke = Assets::get9ScaleImage(VariationsManager::getStrokeImageIdForModel(*model, locked));
    stroke->setSize(width(), height());
    stroke->setAlpha(alpha);
    // Taking the hint's index puts the stroke above the picture, the name and the count, but
    // beneath the hint and the badge.
    container->addChildAt(stroke, container->childIndex(*lockedText));
}

// Does nothing on a regular or before the first draw, when there is no stroke yet; the count then
// does not fade either.
void CollectionDetailsItem::fadeStroke() {
    if (!stroke) return;
    fadeIn(*stroke, 0.4);
    fadeIn(*countTab, 0.4);
}

void CollectionDetailsItem::onFaceTap() {
    locked ? lockedText->show(*model, asset, {qMark}) : triggered.dispatch();
}

}  // namespace ui
