#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// The runtime's random source, for effects and draws. Not for secrets: see `secureRandomBytes`.
class Random {
public:
    Random();  // Seeded by the operating system.
    explicit Random(uint64_t seed);

    // Uniform in [0, 1).
    double next();

private:
    struct Engine;
    std::shared_ptr<Engine> engine;
};

// A draw in [0, 1) from the event loop's source.
double randomUnit();
// A draw in [low, high).
double randomBetween(double low, double high);
// A draw from 0 to count - 1; 0 when count is not positive.
int randomIndex(int count);

}  // namespace platform
