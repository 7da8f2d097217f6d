/*
 * Shows a gift with its gains and its price, and keeps two locks, one for the level and one for
 * the luck. The locks are worked out when the gift changes, when the row comes on stage, and when
 * luck or level changes while it is there. They have an invalidation flag of their own, so the
 * look can be redone without setting the texts again. A subclass supplies the lowest line through
 * `receiverLine`.
 */
#include "ui/renderers/GiftListItemRenderer.h"

#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/models/GiftModel.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Text.h"
#include "ui/ViewController.h"
#include "ui/controls/CollectibleAsset.h"

namespace ui {

namespace {

constexpr auto HELP_POINTER_GIFT_ID = "1003";
constexpr uint32_t GIFT_POINTS_COLOR = 0x00C2FF;

// Design pixels.
constexpr int MARGIN = 20;
constexpr int TEXT_LEFT = 150;

}  // namespace

GiftListItemRenderer::GiftListItemRenderer() : RuledRowRenderer(HEIGHT) {}

void GiftListItemRenderer::init() {
    addedToStage.add(this, &GiftListItemRenderer::followProfile);
    // Nothing here listens to the flag behind the pointer, so it is read again whenever the row
    // returns.
    addedToStage.add(this, &GiftListItemRenderer::refreshHelpPointer);
    removedFromStage.add(this, &GiftListItemRenderer::leaveProfile);
}

void GiftListItemRenderer::dispose() {
    // `setData` turns an empty item away, so clearing the item would not take this listener off.
    leaveGift();
    leaveProfile();
    RuledRowRenderer::dispose();
}

void GiftListItemRenderer::setData(const ListItem& item) {
    const auto gift = item.as<GiftModel>();
    if (!gift || gift == giftModel) return;

    // Must come while `giftModel` still names the old gift.
    leaveGift();
    RuledRowRenderer::setData(item);
    giftModel = gift;
    giftModel->costSenderChange.add(this, [this] { invalidate(Invalid::DATA); });

    content->removeChild(picture, true);
    picture = content->add<CollectibleAsset>(gift->assetSD());
    picture->setSize(byCs(ICON_MAX_SIZE), byCs(ICON_MAX_SIZE));

    recomputeLocks();
    // Raised even if neither lock flips, because the new picture has no filter or alpha yet.
    invalidate(INVALIDATION_FLAG_ENABLED_STATE);
}

void GiftListItemRenderer::leaveGift() {
    if (giftModel) giftModel->costSenderChange.removeAll(this);
}

void GiftListItemRenderer::followProfile() {
    ProfileManager::luckChange.add(this, &GiftListItemRenderer::recomputeLocks);
    ProfileManager::levelChange.add(this, &GiftListItemRenderer::recomputeLocks);
    // Both may have changed while the row was away.
    recomputeLocks();
}

void GiftListItemRenderer::leaveProfile() {
    ProfileManager::luckChange.removeAll(this);
    ProfileManager::levelChange.removeAll(this);
}

void GiftListItemRenderer::recomputeLocks() {
    if (!giftModel) return;
    assign(isLockedByLevelState, giftModel->levelMin > ProfileManager::levelInt(), INVALIDATION_FLAG_ENABLED_STATE);
    assign(isLockedByLuckState, giftModel->costSender() > ProfileManager::luck(), INVALIDATION_FLAG_ENABLED_STATE);
}

void GiftListItemRenderer::draw() {
    // Without a gift there is nothing for `commitData` to read and no picture for `layout` to
    // place.
    if (!giftModel) return;
    RuledRowRenderer::draw();
    if (isInvalid(INVALIDATION_FLAG_ENABLED_STATE)) showLocks();
}

void GiftListItemRenderer::commitData() {
    const TruncatedNumber price = StringUtil::getTruncatedNumberData(giftModel->costSender());
    nameField->setText(giftModel->name);
    senderField->setMarkup(captioned("gift_shop_8", gain(giftModel->rewardSender, "gift_shop_9"), GIFT_POINTS_COLOR));
    receiverField->setMarkup(receiverLine());
    costNumber->setText(price.number);
    costScale->setText(price.scaleWord);
    lockedField->setText(L("gift_shop_12") + " " + std::to_string(giftModel->levelMin));
    refreshHelpPointer();
}

std::string GiftListItemRenderer::captioned(const std::string& captionKey, const std::string& value, uint32_t color) {
    // Caption and value are escaped before the styling is added, so that a sign in either is not
    // read as markup.
    return escapeMarkup(L(captionKey)) + " " + styled(escapeMarkup(value), color, Fonts::AVENIR_HEAVY);
}

std::string GiftListItemRenderer::gain(double amount, const std::string& unitKey) {
    return "+" + text::trim(StringUtil::getTruncatedNumberString(amount)) + " " + L(unitKey);
}

void GiftListItemRenderer::layout() {
    RuledRowRenderer::layout();
    picture->setX(byCs(MARGIN));
    centerY(*picture, height() / 2);
    layOutCost();

    // The cost is laid out before this, because its left edge sets the room for the text.
    const double room = cost->bounds().x - byCs(TEXT_LEFT + 10);
    const auto placeLine = [&](Label& line, double middle) {
        // An unscaled line of 300 in a room of 240 gets 0.8, and no line goes below 0.5. Counting
        // an empty line as 1 wide avoids a division by zero.
        line.setScale(std::clamp(room / std::max(1.0, line.width()), 0.5, 1.0));
        line.setX(byCs(TEXT_LEFT));
        centerY(line, byCs(middle));
    };
    placeLine(*nameField, 52);
    placeLine(*senderField, 96);
    placeLine(*receiverField, 130);
    lockedField->setX(byCs(TEXT_LEFT));
    centerY(*lockedField, height() / 2);
}

void GiftListItemRenderer::layOutCost() {
    // The cost is placed from the right: the icon first, then the number and the scale word
    // against its left edge.
    alignRight(*costIcon, width() - byCs(MARGIN));
    centerY(*costIcon, height() / 2);

    const double right = costIcon->x() - byCs(3);
    alignRight(*costNumber, right);
    // A scale word below the number lifts it by 7, so that the pair sits around the middle. A
    // price without one stays centred.
    centerY(*costNumber, height() / 2 - (costScale->text().empty() ? 0 : byCs(7)));
    alignRight(*costScale, right);
    placeBelow(*costScale, *costNumber, -byCs(10));
}

void GiftListItemRenderer::showLocks() {
    setTouchable(!isLockedByLevelState);
    background->setVisible(!isLockedByLevelState);
    lockedField->setVisible(isLockedByLevelState);
    details->setVisible(!isLockedByLevelState);
    details->setAlpha(isLockedByLuckState ? 0.7 : 1);
    picture->setAlpha(isLockedByLevelState || isLockedByLuckState ? 0.3 : 1);

    if (isLockedByLevelState) {
        // The cost keeps whatever filter it has, since it lies in `details`, which is hidden now.
        // The other two branches set or clear it.
        picture->setFilter(Filter::contrast(-1));
    } else if (isLockedByLuckState) {
        picture->setFilter(Filter::saturation(-1));
        cost->setFilter(Filter::saturation(-1));
    } else {
        picture->clearFilter();
        cost->clearFilter();
    }
}

void GiftListItemRenderer::refreshHelpPointer() {
    if (GameManager::helpPointerShown || !giftModel || giftModel->id() != HELP_POINTER_GIFT_ID) {
        // The field is emptied in the same step, so that the pointer can be made again later.
        return removeChild(std::exchange(_helpPointer, nullptr), true);
    }
    // Data redraws come here too, and a second pointer would lie over the first.
    if (_helpPointer) return;

    _helpPointer = addChild(makeCenteredImage("helpPointer"));
    _helpPointer->setTouchable(false);
    _helpPointer->setPosition(ViewController::appWidth() * 2 / 3, height() / 2);
    _helpPointer->setAlpha(0.6);
    _helpPointer->setScale(0.75);
    // Swings between the scale and alpha set above and 1, without end.
    Tween::to(_helpPointer, 0.8, {prop::scale(1), prop::alpha(1)}).ease(Ease::QuartInOut).repeat(Tween::FOREVER).yoyo();
}

}  // namespace ui
