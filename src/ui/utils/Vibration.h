#pragma once

#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"
#include "ui/Prelude.h"

namespace ui {

// Shakes a display object, which it holds weakly. Kept by value; the shaking stops with it.
class Vibration {
public:
    explicit Vibration(const Ptr<DisplayObject>& object, bool horizontal = true, bool vertical = true);

    // The duration is in seconds, the amount in screen pixels. The first start fixes the duration, and whether the
    // object returns to its place at the end, for all later ones.
    void start(double duration, double amount = 4, bool defaultPositionsOnComplete = true);
    // Puts the object back where the last start found it.
    void stop();

private:
    void shake();
    void putBack();

    Weak<DisplayObject> object;
    Point axes;
    Point restPosition;
    double amount = 0;
    bool everStarted = false;
    Timer timer{30ms};
};

}  // namespace ui
