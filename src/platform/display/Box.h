#pragma once

#include "platform/display/Drawable.h"

namespace platform {

// A drawable that lays itself out in a rectangle. Its width and height are that rectangle's, before any scale or
// rotation, and writing them does not rescale.
class Box : public Drawable {
public:
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    Box(double width, double height, uint32_t color = 0xFFFFFF);

    virtual void resized() {}

private:
    double _width;
    double _height;
};

}  // namespace platform
