#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Press.h"

namespace platform {

class RoundedRect;

// A horizontal track with a round thumb as wide as the control is high. Dragging the thumb sets the value, and a
// touch beside it moves the value a page that way.
class Slider : public Control {
public:
    explicit Slider(double width = 400, double height = 48);

    // Kept within the range, and on a step or at the maximum.
    double value() const { return _value; }
    void setValue(double value);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    void setRange(double minimum, double maximum);
    // 0, the default, allows any value.
    void setStep(double value) { step = value; }
    // 0, the default, lets the thumb jump to the touch.
    void setPage(double value) { page = value; }

    // The value has changed, by touch or by code.
    Signal<>& change = event("change");

protected:
    void draw() override;

private:
    void onTouch(const Touch& touch);
    double thumbCenter() const;
    double valueAt(double x) const;

    Ptr<RoundedRect> track;
    Ptr<RoundedRect> filledTrack;
    Ptr<RoundedRect> thumb;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    double step = 0;
    double page = 0;
    Press press;
    // From the thumb's centre to the finger that drags it.
    std::optional<double> grip;
};

}  // namespace platform
