#pragma once

#include "platform/display/Drawable.h"

namespace platform {

// A rectangle of one colour.
class Quad : public Drawable {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF);

    // These rescale, except that a side made with no length takes the new one.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(area); }

protected:
    void paint(Painter& painter) override;

private:
    Rect area;
};

}  // namespace platform
