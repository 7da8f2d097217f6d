#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    // In place of `Ended`: a scroller took the touch over, the object left the stage, or the app lost the finger.
    Cancelled,
    // A mouse moves over the object with no button down.
    Hover,
    HoverEnded,
};

// One step of one finger, or of the mouse. Positions are on the stage.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previousPosition;
    Point startPosition;
    Millis time{};
    Millis startTime{};
    // 2 for the second tap of a double tap.
    int tapCount = 0;
    // The deepest object that still follows the touch. Valid during the dispatch.
    DisplayObject* target = nullptr;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    bool cancelled() const { return phase == TouchPhase::Cancelled; }

    Point positionIn(const DisplayObject& object) const;
    // Whether the touch lies on a visible, touchable part of the object, whatever covers it.
    bool isOver(DisplayObject& object) const;
};

}  // namespace platform
