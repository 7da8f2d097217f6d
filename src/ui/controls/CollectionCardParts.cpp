/*
 * Builds the face and the name of a collectible's card and places its picture, so that cards of
 * different sizes share one look. Card sizes come in already scaled, while the picture's box, the
 * lift and the name's top are scaled here.
 */
#include "ui/controls/CollectionCardParts.h"

namespace ui {

Ptr<Button> makeCardFace(double width, double height) {
    auto face =
        make<Button>(Assets::get9ScaleImage("coll_item_list_bgOff"), Assets::get9ScaleImage("coll_item_list_bgOn"));
    face->setSize(width, height);
    return face;
}

// `zoom` does not touch `top`, so the caller of an enlarged card passes a top that is already
// enlarged.
Ptr<TextField> makeCardName(double cardWidth, double top, int zoom) {
    const auto format = Assets::getLabelFactory(Fonts::AVENIR_ROMAN, 24 * zoom, 0x2D2D2D, Align::Center, -10);
    auto name = make<TextField>(cardWidth - byCs(8), byCs(80 * zoom), "", format, AutoSize::ShrinkToFit);
    name->setTouchable(false);
    centerX(*name, cardWidth / 2);
    name->setY(byCs(top));
    return name;
}

void placeCardPicture(Control& picture, Point box, Point cardSize, double lift) {
    picture.setTouchable(false);
    picture.setSize(byCs(box.x), byCs(box.y));
    // With a scale of 1, a 190 by 210 picture on a 250 by 340 card lands at x = 30 and y = 65 - 35
    // = 30.
    picture.setPosition(roundHalfUp((cardSize.x - picture.width()) / 2),
                        roundHalfUp((cardSize.y - picture.height()) / 2) - byCs(lift));
}

}  // namespace ui
