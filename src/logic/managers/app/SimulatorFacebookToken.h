#pragma once

#include "logic/Prelude.h"
#include "platform/core/Settings.h"

namespace logic {

// The test account that signs in on a platform that is neither iOS nor Android. Each is empty unless it is set.
struct SimulatorFacebookToken {
    static const std::string& TOKEN() { return settings().testAccountFacebookToken; }
    static const std::string& USERNAME() { return settings().testAccountEmail; }
    static const std::string& PASS() { return settings().testAccountPassword; }
};

}  // namespace logic
