#pragma once

#include <optional>

#include "platform/display/Touch.h"

namespace platform {

// Follows the first finger that goes down on a control, and ignores all others until it is lifted.
class Press {
public:
    // Whether this step belongs to that finger, its last step included.
    bool follow(const Touch& touch) {
        if (!finger && touch.began()) finger = touch.id;
        if (finger != touch.id || touch.phase == TouchPhase::Hover || touch.phase == TouchPhase::HoverEnded) {
            return false;
        }
        if (touch.ended() || touch.cancelled()) forget();
        return true;
    }

    void forget() { finger.reset(); }
    bool down() const { return finger.has_value(); }
    // Only while `down`.
    int id() const { return *finger; }

private:
    std::optional<int> finger;
};

}  // namespace platform
