#pragma once

// What the collection's tiles and cards have in common.

#include "ui/utils/Views.h"

namespace ui {

// The white face, which darkens under a finger.
Ptr<Button> makeCardFace(double width, double height);

// A collectible's name across a card of that width, its top in design pixels. `zoom` enlarges the box and the letters.
Ptr<TextField> makeCardName(double cardWidth, double top, int zoom = 1);

// Gives a picture its box, in design pixels, centred across a card and lifted above its middle.
void placeCardPicture(Control& picture, Point box, Point cardSize, double lift = 35);

}  // namespace ui
