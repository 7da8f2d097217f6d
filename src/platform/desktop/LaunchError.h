#pragma once

#include <stdexcept>

namespace platform {

// Why the game cannot start, in one line for the person who started it.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
