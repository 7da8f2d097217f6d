#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Digests are written as lower-case hexadecimal.
std::string sha1Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

// Unpredictable bytes, for keys, tokens and ids.
std::string secureRandomBytes(size_t count);

}  // namespace platform
