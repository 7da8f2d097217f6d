#pragma once

#include "logic/Prelude.h"

namespace logic {

// Makes luck flow in while the app is in the foreground, and pays the "alwaysZindy" upgrade for the time away.
class LuckManager {
public:
    static void init();
    // Pays for the time since the last save or the last award, whichever is later, and starts the flow.
    static void awardAlwaysZindy();
    static void startLuckTimers();

    static void activate();
    static void deactivate();
    static void reset();
};

}  // namespace logic
