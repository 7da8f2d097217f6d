#pragma once

#include <string>

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"
#include "platform/core/Clock.h"

namespace logic {

// Keeps the game's state on the game server: reads it at start-up, then saves it every 30 s and on request.
class SaveManager {
public:
    static constexpr auto FIX_CORRUPTED_DATA_FLAG_NAME = "corruptedZorodCountFixed_c";
    // The least time between the saves that `saveSoon` sends: each tap and each tick of luck may ask for one.
    static constexpr Millis COALESCING_INTERVAL = 2s;

    // Makes saves wait while it lives, so that a change of many steps is never saved half done.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };

    // Claims the server session for this device, reads the saved state and spreads it into the managers. Fails
    // when the read fails and the device knows no saved state either: call it again to retry.
    static Future<> init();
    // Starts the automatic saves.
    static void start();
    static void activate();
    // Stops the automatic saves, and sends at once the save that `saveSoon` put off.
    static void deactivate();
    static void reset();

    // Does nothing outside a game session. While a save is in flight, or the session is still restoring its
    // state, the request is remembered and one save follows.
    static void save(bool fromTimer = false);
    // For changes that come many a second. Saves now when no save has gone out for `COALESCING_INTERVAL`,
    // otherwise once that time is up, with all that changed meanwhile.
    static void saveSoon();
    // Sends the save that had to wait, if there is one and it can go now.
    static void sendWaitingSave();
    // Whether a save is in flight. One that had to wait follows it without a gap.
    static bool isSaving();

    static std::string deviceIdForSession();
};

}  // namespace logic
