/*
 * Lays out two rows of items and a title on one vertical middle, each time a change of content or
 * size leads to a draw.
 */
#include "platform/controls/Header.h"

namespace platform {

void Header::setTitle(const std::string& title) {
    titleLabel->setText(title);
    invalidate(Invalid::DATA);
}

void Header::setTitleFormat(const TextFormat& format) {
    titleLabel->setFormat(format);
    invalidate(Invalid::DATA);
}

// Removes the former items before adding the new ones, so an item present in both lists ends up as
// a child.
void Header::replace(Items& side, Items items) {
    for (const auto& item : side) removeChild(item);
    side = std::move(items);
    for (const auto& item : side) {
        addChild(item);
        if (auto* control = dynamic_cast<Control*>(item.get())) invalidateOn(control->resized, Invalid::LAYOUT);
    }
    invalidate(Invalid::LAYOUT);
}

void Header::draw() {
    // Rows are placed from their left end, so the right one needs its total first: two items of 30
    // in a width of 400 with padding of 10 start at 330.
    double rightWidth = 0;
    for (const auto& item : _rightItems) {
        validateIfControl(*item);
        rightWidth += item->width();
    }
    placeRow(_leftItems, padding.left);
    placeRow(_rightItems, width() - padding.right - rightWidth);
    placeRow({titleLabel}, (width() - titleLabel->width()) / 2);
}

void Header::placeRow(const Items& items, double left) {
    for (const auto& item : items) {
        validateIfControl(*item);
        placeCorner(*item, left, padding.top + (height() - padding.vertical() - item->height()) / 2);
        left += item->width();
    }
}

}  // namespace platform
