#pragma once

#include <optional>
#include <string>

namespace kivsdk {

// A person is named by the way they were reached: one of these prefixes, then a value.
namespace identifiers {

inline constexpr auto KIV_ID = "kivId_";
inline constexpr auto FACEBOOK_ID = "facebookId_";
inline constexpr auto EMAIL = "email_";
inline constexpr auto PHONE_NUMBER = "phoneNumber_";
// Before an identifier, it makes the user id of a person who has no account yet.
inline constexpr auto PENDING = "pending_";

// None for an identifier of another kind.
inline std::optional<std::string> valueOf(const std::string& identifier, std::string_view prefix) {
    if (!identifier.starts_with(prefix)) return std::nullopt;
    return identifier.substr(prefix.size());
}

}  // namespace identifiers

}  // namespace kivsdk
