#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"

namespace kivsdk {

// An outside analytics client that the app wraps.
class ITracker : public Object {
public:
    // Answers whether the tracker took the event.
    virtual bool logEvent(const std::string& name, const Json& params = {}) = 0;
};

}  // namespace kivsdk
