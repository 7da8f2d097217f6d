/*
 * Wraps OpenSSL's digests and random bytes, and converts between raw bytes and hexadecimal text.
 * Both digest functions go through one helper, which passes its raw result to `toHex`. A failure
 * in OpenSSL throws, while malformed hexadecimal yields no value.
 */
#include "platform/core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace platform {

namespace {

std::string digestHex(const EVP_MD* kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr)) {
        throw std::runtime_error("The system's cryptography cannot make a digest.");
    }
    return toHex({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

std::string sha1Hex(std::string_view bytes) {
    return digestHex(EVP_sha1(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return digestHex(EVP_sha256(), bytes);
}

std::string toHex(std::string_view bytes) {
    // Unsigned, so that each byte is a number from 0 to 255 and fills exactly two digits: 10
    // becomes "0a".
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    return fmt::format("{:02x}", fmt::join(first, first + bytes.size(), ""));
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* at = hex.data(); at != hex.data() + hex.size(); at += 2) {
        unsigned char byte = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so "4g" ends one
        // short and the whole text is refused. Capitals are accepted.
        if (std::from_chars(at, at + 2, byte, 16).ptr != at + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string secureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of randomness.");
    }
    return bytes;
}

}  // namespace platform
