/*
 * Builds a row once in init, fills it in setData and lays it out in draw. init has to run before
 * setData, which writes to the labels made there. A tap goes to the background button and from
 * there to clicked, or to the shake if the row is disabled.
 */
#include "ui/overlays/welcome/WelcomeItem.h"

#include "logic/models/GiftModel.h"
#include "ui/controls/CollectibleAsset.h"

namespace ui {

namespace {

constexpr uint32_t TEXT_COLOR = 0x2D2D2D;
constexpr double SIDE_MARGIN = 20;

}  // namespace

void WelcomeItem::init() {
    setHeight(byCs(HEIGHT));
    // One pixel each, because draw stretches the button to the row's size.
    background = add<Button>(make<Quad>(1, 1, Colors::WHITE), make<Quad>(1, 1, 0xFAFAFA));
    background->triggered.add(this, &WelcomeItem::onTap);

    nameField = addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 32, TEXT_COLOR));
    priceField = addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 21, TEXT_COLOR));
    luckIcon = addChild(Assets::getImage("gifts_luck_icon"));
    line = add<Quad>(1, 1, LINE_COLOR);
    // Only the background takes touches, so a tap on the text reaches it too.
    for (const auto& part : children()) part->setTouchable(part == background);
    priceShake.emplace(priceField, true, false);
}

Ptr<DisplayObject> WelcomeItem::makeIcon(const GiftModel& gift) {
    const auto picture = make<CollectibleAsset>(gift.assetSD());
    picture->setSize(byCs(ICON_MAX_SIZE), byCs(ICON_MAX_SIZE));
    picture->alignPivot();
    picture->setTouchable(false);
    return picture;
}

void WelcomeItem::setData(const Ptr<GiftModel>& gift, std::optional<double> price, bool disabled) {
    isDisabled = disabled;
    // A row can be filled again, so the former icon goes first.
    removeChild(icon, true);
    icon = addChild(makeIcon(*gift));
    icon->setPosition(iconCenter());
    nameField->setText(gift->name);
    priceField->setText(numberToText(price.value_or(gift->costSender())));
    for (const auto& field : {nameField, priceField}) field->setColor(disabled ? Colors::GREY_LIGHT : TEXT_COLOR);
    // New texts have new widths, so draw must align them again.
    invalidate(Invalid::DATA);
}

Point WelcomeItem::iconCenter() const {
    // In design pixels this is 20 + 60 / 2 = 50 across and, with a height of 100, 50 down.
    return {byCs(SIDE_MARGIN) + byCs(ICON_MAX_SIZE) / 2, height() / 2};
}

void WelcomeItem::draw() {
    background->setSize(width(), height());
    line->setWidth(width());
    alignBottom(*line, height());

    nameField->setX(byCs(100));
    // From right to left: the price is placed against the icon, so the icon must be in place
    // first.
    alignRight(*luckIcon, width() - byCs(SIDE_MARGIN));
    alignRight(*priceField, luckIcon->x() - byCs(3));
    centerY(*nameField, height() / 2);
    centerY(*priceField, height() / 2);
    centerY(*luckIcon, height() / 2);
}

void WelcomeItem::onTap() {
    if (!isDisabled) return clicked.dispatch();
    // A shake that starts in the middle of another would leave the price out of place.
    priceShake->stop();
    priceShake->start(0.3, 3);
}

}  // namespace ui
