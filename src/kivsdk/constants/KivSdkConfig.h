#pragma once

#include <string>

namespace kivsdk {

// Where the SDK backend is.
struct KivSdkConfig {
    // The base address for the facade's environment.
    static std::string serverUrl();
    // Every environment but "prod" and "stage" has the test backend.
    static std::string serverUrl(const std::string& environment);
};

}  // namespace kivsdk
