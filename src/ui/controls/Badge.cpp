/*
 * Keeps text, visibility and width in step through setValue, which the constructor also uses to
 * begin hidden.
 */
#include "ui/controls/Badge.h"

namespace ui {

Badge::Badge(bool withStroke) : image(disc->addChild(Assets::getImage(withStroke ? "badgeStroke_bg" : "badge_bg"))) {
    // The field is byCs(8) wider than the disc and starts byCs(4) to its left, so both share a
    // centre.
    number = disc->add<TextField>(image->width() + byCs(8), image->height(), "0",
                                  Assets::getLabelFactory(Fonts::AVENIR_HEAVY, 20).format);
    number->setWordWrap(false);
    number->setPosition(-byCs(4), byCs(1));
    setHeight(image->height());
    setTouchable(false);
    setValue(0);
}

void Badge::setValue(int value) {
    if (value < 0) return;
    _value = value;
    number->setText(std::to_string(value));
    // Undoes the shrinking that a longer number may have left.
    number->setFontSize(byCs(20));
    shrinkToWidth(*number, image->width() - byCs(4));
    setVisible(value != 0);
    setWidth(visible() ? image->width() : 0);
}

}  // namespace ui
