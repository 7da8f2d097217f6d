#pragma once

#include "journeys/restless/Dice.h"
#include "support/Runtime.h"

namespace test {

// A network that mistreats requests at random, in spells that go from clear to no connection at all.
class Weather {
public:
    Weather(Runtime& runtime, uint64_t seed);
    ~Weather();

    void turn();
    // No fault until the next `turn`. Answers that are already late stay late.
    void clearUp();

private:
    void set(double faultShare, bool connected);
    Fault faultFor(const HttpMessage& message);
    std::string misshape(const std::string& body);
    std::string garble(std::string body);

    Runtime& runtime;
    Dice dice;
    double faultShare = 0;
    bool connected = true;
};

}  // namespace test
