#pragma once

#include <vector>

namespace bake {

struct Recipe;

inline constexpr int SAMPLE_RATE = 44100;

/// One channel, from −1 to 1.
using Samples = std::vector<float>;

/// Plays a recipe at the loudness that all sounds share. The result starts and ends in silence and never clips.
Samples synthesise(const Recipe& recipe);

}  // namespace bake
