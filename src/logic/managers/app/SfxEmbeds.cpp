/*
 * Builds the table that leads from a sound's id to its file. A short list of sounds is expanded
 * once, with one entry for each numbered variant, and the finished map is then shared by all
 * callers.
 */
#include "logic/managers/app/SfxEmbeds.h"

#include "platform/core/Text.h"

namespace logic {

namespace {

struct Sound {
    const char* id;
    int variants = 0;             // Numbered from 1, after the id and after the asset's name.
    const char* asset = nullptr;  // When it is not the id in lower case.
};

// "BUZZ" with 4 variants and the asset "buzz_" gives the ids "BUZZ1" to "BUZZ4", the first of them
// at assets/sounds/buzz_1.mp3.
constexpr Sound SOUNDS[] = {
    {SfxEmbeds::MUSIC},
    {"BUTTON_TAP", 3},
    {"BUZZ", 4, "buzz_"},
    {"CARD_COLLECT"},
    {"CHALLENGE_CAUGHT", 3, "challenge_tap"},
    {"CHALLENGE_FAIL"},
    {"CHALLENGE_OPEN"},
    {"CHALLENGE_OPEN_RECAP"},
    {"GENERIC_CHALLENGE_APPEARS"},
    {"GENERIC_TAP", 8},
    {"GENERIC_WONDER_APPEARS"},
    {"GIFT_OPEN"},
    {"LEVEL_UP"},
    {"RARE_CHALLENGE_APPEARS"},
    {"RARE_WONDER_APPEARS"},
    {"RECEIVE_GP", 0, "receive_giftpoints"},
    {"SEND_SUCCESS"},
    {"WONDER_CAUGHT"},
    {"WONDER_TAP", 3},
    {"ZINDY_BUTTON_TAP", 15},
};

std::map<std::string, std::string> listFiles() {
    std::map<std::string, std::string> files;
    for (const Sound& sound : SOUNDS) {
        const std::string asset = sound.asset ? sound.asset : platform::text::toLower(sound.id);
        const auto add = [&](const std::string& number) {
            files[sound.id + number] = "assets/sounds/" + asset + number + ".mp3";
        };
        // A sound with variants gets no entry under its bare id, so a lookup of "BUTTON_TAP"
        // without a number finds nothing.
        if (sound.variants == 0) add("");
        for (int variant = 1; variant <= sound.variants; ++variant) add(std::to_string(variant));
    }
    return files;
}

}  // namespace

const std::map<std::string, std::string>& SfxEmbeds::files() {
    // Built on the first call and never changed, so the reference stays valid and iterators into
    // the map may be compared across calls.
    static const auto files = listFiles();
    return files;
}

}  // namespace logic
