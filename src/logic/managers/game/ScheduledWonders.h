#pragma once

#include "logic/models/WonderModel.h"

namespace logic {

// The appointment with a wonder at local noon, which the player's model keeps and a notification announces.
class ScheduledWonders {
public:
    // Replaces any earlier appointment for tomorrow.
    static void scheduleForTomorrow(const WonderModel& wonder);
    // Today's wonder if its time has come, once; else null.
    static Ptr<WonderModel> takeDue();
};

}  // namespace logic
