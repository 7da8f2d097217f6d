#pragma once

#include <deque>

#include "platform/core/Clock.h"

namespace platform {

// A scroll position between 0 and a maximum, with its physics: it follows a finger, glides on when let go, and
// stretches past its ends and springs back.
class ScrollAxis {
public:
    double position() const { return _position; }
    // Ends a glide. The position is kept within the ends from the next `setMaximum` on.
    void setPosition(double position);
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);

    // A finger comes down, moves the content by a distance, and is lifted.
    void grab(Millis time);
    void drag(double distance, Millis time);
    void release(Millis time);

    void advance(double seconds);
    // Comes to rest at once, within the ends.
    void stop();

    bool gliding() const { return motion == Motion::Gliding; }
    // In pixels a second.
    double velocity() const { return _velocity; }
    // How far the position lies past an end: negative before the start.
    double overshoot() const;

private:
    enum class Motion { Resting, Held, Gliding };
    struct Sample {
        Millis time;
        double position;
    };

    void coast(double seconds);
    void springBack(double seconds);

    double _position = 0;
    double _maximum = 0;
    double _velocity = 0;
    Motion motion = Motion::Resting;
    std::deque<Sample> recent;
};

}  // namespace platform
