#pragma once

#include "platform/controls/Control.h"
#include "platform/core/Tween.h"
#include "platform/display/Shape.h"
#include "ui/Prelude.h"

namespace ui {

// A sector of a ring around the control's origin. It starts at 3 o'clock and grows clockwise.
class Circle : public Control {
public:
    // `radius` is the inner one. Both lengths are in screen pixels.
    Circle(double radius, double sliceWidth, uint32_t color);

    // The share of the full turn, kept within 0 and 1.
    double percent() const { return _percent; }
    void setPercent(double value);

    double sliceWidth() const { return _sliceWidth; }
    void setSliceWidth(double value) { assign(_sliceWidth, value, Invalid::DATA); }

    // For tweens: `Tween::to(ring, 2, {Circle::toPercent(1)})`.
    static Tweened<Circle> toPercent(double value);
    static Tweened<Circle> toSliceWidth(double value);

    // Read at each redraw.
    uint32_t color;

protected:
    void draw() override;

private:
    void traceArc(double arcRadius, double from, double to);

    double radius;
    double _sliceWidth;
    double _percent = 0;
    Ptr<Shape> shape = add<Shape>();
};

}  // namespace ui
