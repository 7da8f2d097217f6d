#pragma once

#include "kivsdk/server/KivServerRequest.h"

namespace kivsdk {

// A call to the SDK backend, with the logged-in player's token.
class KivSDKRequest : public KivServerRequest {
public:
    static Progressor<Json> call(const RequestPath& path, Json data = {}, const std::string& method = "POST",
                                 Millis timeout = 0ms);

    // At logout: every call in flight, to either server, fails with "REQUEST_PURGED" when its answer arrives.
    using KivServerRequest::purgeCalls;

    // The environment that is addressed while the facade has none. "stage" holds even then.
    static inline std::string preInitEnvironment;
};

}  // namespace kivsdk
