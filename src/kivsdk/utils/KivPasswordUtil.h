#pragma once

#include <string>

namespace kivsdk {

// The form in which a password travels to the SDK backend.
struct KivPasswordUtil {
    // SHA-256 of the password and the salt of the settings, in lower-case hexadecimal.
    static std::string hash(const std::string& password);
};

}  // namespace kivsdk
