#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace bake {

/// How a note sounds. Times are seconds; docs/SOUNDS.md describes each value.
struct Instrument {
    struct Partial {
        double ratio = 1;
        double gain = 1;
        double decayShare = 1;
    };

    double attack = 0;
    double decay = 0;
    std::optional<double> release;  // Without it, a note rings out whatever its length.
    double slide = 0;               // In semitones.
    double slideTime = 0;
    double vibrato = 0;  // In semitones.
    bool noise = false;
    std::vector<Partial> partials;
};

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
};

struct Track {
    Instrument instrument;
    double gain = 1;
    std::vector<Note> notes;
};

/// One sound of art/sounds, ready to be synthesised.
struct Recipe {
    std::vector<Track> tracks;
    double room = 0;               // The share of reverberation.
    double trim = 0;               // Decibels above the common loudness.
    std::optional<double> length;  // A loop keeps time; an effect ends when it has died away.

    static constexpr const char* INSTRUMENTS_FILE = "art/sounds/instruments.json";

    /// `file` and `name` go into errors.
    static Recipe read(const std::string& file, const std::string& name, const platform::Json& data,
                       const platform::Json& instruments);
};

}  // namespace bake
