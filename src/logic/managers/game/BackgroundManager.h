#pragma once

#include "logic/Prelude.h"
#include "platform/core/Signal.h"

namespace logic {

// Stops the game's timed work when the app leaves the foreground, and starts it again when the app returns.
class BackgroundManager {
public:
    static void init();

    static bool appIsInForeground();
    // On Android no sound may play in the background, whatever the player's switch says.
    static bool soundsMuted();

    // After each switch.
    static inline Signal<> change;
};

}  // namespace logic
