#pragma once

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"

namespace logic {

// The chain from loaded assets to a running game session, and back to the login screen after a logout.
// It needs a `Shell`.
class StartupManager {
public:
    // Called once for each launch.
    static void init();
    static Future<> loadConfig();
    // Initialises the managers from the configuration, then looks for a player.
    static void initWithConfig(bool afterLogout = false);

    // True during a pass of the chain that follows a logout.
    static inline bool hasLoggedOut = false;
    // Dispatched each time the chain reaches the home screen.
    static inline Signal<> gameSessionReady;
};

}  // namespace logic
