#pragma once

#include <string>
#include <vector>

#include "kivsdk/Prelude.h"

namespace kivsdk {

// A connection to the publish/subscribe service. A client is made for one subscribe key, and calls back from the
// event loop with each message that is a JSON object.
class RealTimeClient : public Object {
public:
    // Listens to exactly these channels from now on.
    virtual void subscribe(const std::vector<std::string>& channels) = 0;
    // No message of these channels is delivered after this call.
    virtual void unsubscribe(const std::vector<std::string>& channels) = 0;
};

}  // namespace kivsdk
