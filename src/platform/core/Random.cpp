#include "platform/core/Random.h"

#include <random>

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"

namespace platform {

struct Random::Engine : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random() : Random(std::random_device()()) {}

Random::Random(uint64_t seed) : engine(std::make_shared<Engine>(seed)) {}

double Random::next() {
    // The top 53 bits, so that a seed replays alike with every standard library.
    return static_cast<double>((*engine)() >> 11) * 0x1p-53;
}

double randomUnit() {
    return loop().random().next();
}

double randomBetween(double low, double high) {
    return low + randomUnit() * (high - low);
}

int randomIndex(int count) {
    return count > 0 ? floorToInt(randomUnit() * count) : 0;
}

}  // namespace platform
