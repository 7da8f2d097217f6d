#pragma once

#include <string>

namespace kivsdk {

// Makes the SDK's unique ids.
struct GUID {
    // 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static std::string create();
};

}  // namespace kivsdk
