/*
 * Builds the tile around its centre and animates its parts when it arrives. `init` chooses between
 * the egg and the box; only the box has a bow and a badge, so both stay null for an egg and are
 * tested before use.
 */
#include "ui/controls/PendingGiftView.h"

#include "logic/models/PendingGiftsBundle.h"
#include "platform/core/Random.h"
#include "ui/ViewController.h"
#include "ui/controls/Badge.h"

namespace ui {

namespace {

void riseIn(const Ptr<DisplayObject>& object, double fadeSeconds, double riseSeconds, double delay) {
    fadeIn(*object, fadeSeconds).delay(delay).ease(Ease::Linear);
    // The tween starts 50 design pixels lower and ends at the present place, so the object must be
    // positioned beforehand.
    Tween::from(object, riseSeconds, {prop::y(object->y() + byCs(50))}).delay(delay).ease(Ease::BackOut);
}

}  // namespace

void PendingGiftView::init() {
    setSize(background->width(), background->height());
    group->setY(height() / 2);
    if (_bundle->isPhoenixEgg()) {
        gift->addChild(makeCenteredImage("phoenix_egg"));
    } else {
        buildBox();
    }

    const auto button = group->add<Button>();
    button->setSize(width(), height());
    button->setPosition(-width() / 2, -height() / 2);
    // The bundle is read at the tap, so one set later by `setBundle` is the one that opens.
    button->triggered.add(this, [this] { ViewController::displayOpeningGiftsAnimation(_bundle); });
    addedToStage.addOnce(this, &PendingGiftView::popIn);
}

void PendingGiftView::buildBox() {
    // Rounding makes the first and the last design half as likely as the other two.
    const auto design = std::to_string(1 + roundToInt(3 * randomUnit()));
    gift->setY(byCs(8));
    bow = gift->addChild(Assets::getImage("home_pendingGift_bow" + design));
    bow->alignPivot(Align::Center, VAlign::Bottom);
    bow->setY(-byCs(26));
    gift->addChild(makeCenteredImage("home_pendingGift_box" + design));

    badge = group->add<Badge>();
    badge->setPosition(width() / 2 - byCs(32), byCs(12) - height() / 2);
    // Passes the bundle to itself to give the new badge its first number.
    setBundle(_bundle);
}

void PendingGiftView::setBundle(Ptr<PendingGiftsBundle> bundle) {
    _bundle = std::move(bundle);
    if (badge) badge->setValue(static_cast<int>(_bundle->gifts.size()));
}

void PendingGiftView::popIn() {
    Tween::from(this, 0.5, {prop::width(0)}).ease(Ease::ExpoInOut);
    Tween::from(background, 0.5, {prop::scale(0.5), prop::alpha(0)}).delay(animDelay).ease(Ease::ExpoInOut);
    riseIn(gift, 0.3, 0.7, animDelay + 0.1);
    // The pivot at the bottom keeps the bow's foot on the box while it springs up.
    if (bow) Tween::from(bow, 4, {prop::scaleY(0.3)}).delay(animDelay + 0.1).ease(Ease::ElasticOut);
    if (badge) riseIn(badge, 0.2, 0.35, animDelay + 0.3);
}

void PendingGiftView::draw() {
    // Keeps the contents in the middle while `popIn` widens the tile.
    group->setX(width() / 2);
}

}  // namespace ui
