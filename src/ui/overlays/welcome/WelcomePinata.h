#pragma once

#include "platform/controls/Control.h"
#include "platform/display/RingPolygon.h"
#include "ui/Prelude.h"

namespace ui {

// The wide ring that the player fills in the tutorial by tapping the big button. It is centred on its origin.
class WelcomePinata : public Control {
public:
    // The same two lengths as the `PinataBar` has, in screen pixels.
    WelcomePinata(double regularShapeWidth, double activeShapeWidth);

    // From 0, empty, to 1, full.
    double progress() const { return _progress; }
    void setProgress(double value) { assign(_progress, value, Invalid::DATA); }

protected:
    void draw() override;

private:
    Ptr<RingPolygon> shape;
    double _progress = 0;
};

}  // namespace ui
