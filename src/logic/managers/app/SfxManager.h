#pragma once

#include <string>

#include "logic/Prelude.h"

namespace platform {
class SoundChannel;
}

namespace logic {

// Plays the sound effects and runs the music, as the player's two switches allow.
class SfxManager {
public:
    // Set just before the music is switched off by its button: the next fade-out then starts at once.
    static inline bool fromMuteButton = false;

    static void init();
    // The id is one of `SfxEmbeds`; "BUTTON_TAP", "WONDER_TAP", "CHALLENGE_CAUGHT" and "BUZZ" pick one of three
    // variants. Null when nothing plays.
    static Ptr<SoundChannel> play(const std::string& id);
};

}  // namespace logic
