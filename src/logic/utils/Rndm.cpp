/*
 * Draws numbers from a single integer state, so the same seed repeats the same sequence.
 */
#include "logic/utils/Rndm.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace logic {

namespace {

constexpr uint64_t MULTIPLIER = 16'807;
constexpr uint64_t MODULUS = 2'147'483'647;
constexpr double OFFSET = 2.33e-10;  // Keeps a draw above 0.
constexpr double HIGHEST_SEED = 4'294'967'294;

}  // namespace

Rndm::Rndm() {
    // The 1 keeps the seed off 0, where the generator would stay forever.
    setSeed(static_cast<uint32_t>(truncateToInt64(randomUnit() * HIGHEST_SEED) + 1));
}

Rndm& Rndm::instance() {
    static Rndm generator;
    return generator;
}

void Rndm::setSeed(uint32_t seed) {
    _seed = state = seed;
}

double Rndm::random() {
    // The multiplier has 64 bits, so the product cannot wrap before the remainder is taken.
    state = static_cast<uint32_t>(state * MULTIPLIER % MODULUS);
    return state / static_cast<double>(MODULUS) + OFFSET;
}

double Rndm::real(double min, double max) {
    return random() * (max - min) + min;
}

int Rndm::integer(double min, double max) {
    return floorToInt(real(min, max));
}

}  // namespace logic
