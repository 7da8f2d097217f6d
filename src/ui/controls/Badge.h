#pragma once

#include "ui/utils/Views.h"

namespace ui {

// A small number on a disc. At 0 it is hidden and has no width, so a button that holds it as its icon lays out as if
// it had none.
class Badge : public Control {
public:
    explicit Badge(bool withStroke = false);

    int value() const { return _value; }
    // A negative value changes nothing.
    void setValue(int value);
    // Moves the disc to the right by that many screen pixels, without changing the badge's width.
    void setPaddingLeft(double padding) { disc->setX(padding); }

private:
    Ptr<Container> disc = add<Container>();
    Ptr<Image> image;
    Ptr<TextField> number;
    int _value = 0;
};

}  // namespace ui
