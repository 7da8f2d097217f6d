#pragma once

namespace kivsdk {

// What the SDK tells the servers about itself.
struct KivSdkConstants {
    static constexpr auto API_VERSION = "1.4.0";
};

}  // namespace kivsdk
