#pragma once

#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "ui/Prelude.h"

namespace ui {

// A number of gifts in a row of the home list, centred on the origin. It can roll over to a new value.
class GiftCounter : public Container {
public:
    static constexpr int WIDTH = 64;  // Design pixels.

    GiftCounter();

    // What it shows, or is rolling to.
    int value() const { return _value; }
    void setValue(int value);
    void rollTo(int value);

    uint32_t color() const { return field->color(); }
    void setColor(uint32_t color) { field->setColor(color); }

private:
    void rollIn();

    Ptr<TextField> field;
    int _value = 0;
};

}  // namespace ui
