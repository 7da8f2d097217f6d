/*
 * Puts a scaled picture under a mask, on a white square, and shows the check mark with it.
 * display() calls clear() first, so the slot holds one picture at most.
 */
#include "ui/controls/GiftingStepSlot.h"

namespace ui {

namespace {

// Design pixels.
constexpr int AREA_SIDE = 71;
constexpr int FITTED_SIDE = 67;

}  // namespace

GiftingStepSlot::GiftingStepSlot() {
    const double side = byCs(AREA_SIDE);
    centerX(*background, 0);
    area->add<Quad>(side, side, Colors::WHITE);
    area->mask()->setSize(side, side);
    area->setPosition(-side / 2, (background->height() - side) / 2);
    area->setVisible(false);
    checkMark->setPosition(byCs(15), -byCs(3));
    checkMark->setVisible(false);
}

void GiftingStepSlot::display(Ptr<DisplayObject> picture, bool fit) {
    clear();
    obj = area->addChild(std::move(picture));
    const double side = byCs(AREA_SIDE);
    if (fit) {
        scaleToFit(*obj, byCs(FITTED_SIDE), byCs(FITTED_SIDE));
    } else {
        const Rect natural = obj->localBounds();
        // Fills the area by the shorter side: for a side of 71, a 100 by 200 picture gets the
        // scale 0.71 and overflows to 142 in height.
        obj->setScale(side / std::min(natural.width, natural.height));
    }
    centerOn(*obj, side / 2, side / 2);
    area->setVisible(true);
    checkMark->setVisible(true);
}

void GiftingStepSlot::clear() {
    area->removeChild(std::exchange(obj, nullptr), true);
    checkMark->setVisible(false);
}

}  // namespace ui
