#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A leaf of the display list. Its colour fills a shape or a text, and tints a picture (white leaves it as it is).
class Drawable : public DisplayObject {
public:
    uint32_t color() const { return _color; }
    virtual void setColor(uint32_t color);

protected:
    explicit Drawable(uint32_t color = 0xFFFFFF) : _color(color) {}

    // Stores a value that `paint` reads, and answers whether it differs from the former one.
    template <class T>
    bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        requestRepaint();
        return true;
    }

private:
    uint32_t _color;
};

}  // namespace platform
