#pragma once

#include <cstdint>

#include "logic/Prelude.h"

namespace logic {

// The seeded generator (Park-Miller) behind the rarity draws, the wonder shuffles and the bot's choices.
class Rndm {
public:
    // Made on first use, with a seed from the runtime's random source.
    static Rndm& instance();

    uint32_t seed() const { return _seed; }
    // Starts the sequence of that seed.
    void setSeed(uint32_t seed);
    uint32_t currentSeed() const { return state; }
    // Starts the sequence over.
    void reset() { state = _seed; }

    // In (0, 1).
    double random();
    double real(double max) { return real(0, max); }
    double real(double min, double max);
    // From min to max - 1.
    int integer(double max) { return integer(0, max); }
    int integer(double min, double max);
    bool boolean(double chance = 0.5) { return random() < chance; }
    int sign(double chance = 0.5) { return boolean(chance) ? 1 : -1; }
    int bit(double chance = 0.5) { return boolean(chance) ? 1 : 0; }

private:
    Rndm();

    uint32_t _seed = 0;
    uint32_t state = 0;
};

}  // namespace logic
