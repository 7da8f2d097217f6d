#pragma once

#include "ui/utils/Views.h"

namespace ui {

class Circle;

// How much of the whole collection the player owns: a ring around the percentage, and the two counts beside it. It is
// centred in the width that it is given.
class CollectionProgressView : public Control {
public:
    CollectionProgressView();

protected:
    void draw() override;

private:
    Ptr<Circle> addRing(uint32_t color);

    // Its origin is the centre of the rings.
    Ptr<Container> container = add<Container>();
    Ptr<Circle> circle;
    Ptr<Label> percentField;
    Ptr<Label> totalField;
};

}  // namespace ui
