/*
 * Turns secrets into hex text and back with AES-256-GCM, under a key kept in a file. `seal` and
 * `unseal` both work through `runCipher`, which overwrites the data it is given, and take the key
 * from `key()`, which reads or makes it once and then answers from `_key`. The sealed bytes are
 * nonce, tag and data, in that order, so both methods must agree on the layout.
 */
#include "platform/core/KeyStore.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"

namespace platform {

namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;

enum Direction { DECRYPT = 0, ENCRYPT = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Transforms `data` in place. Encrypting writes `tag`; decrypting checks it.
bool runCipher(Direction direction, std::string key, std::string nonce, std::string& data, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = context.get();
    int size = 0;
    // The order matters: a tag to check must be set before the final step, and a new one can be
    // had only after it. When that step refuses the tag, `data` already holds unverified output,
    // so the caller must drop it.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) &&
           EVP_CipherUpdate(cipher, bytesOf(data), &size, bytesOf(data), static_cast<int>(data.size())) &&
           (direction == ENCRYPT || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data())) &&
           EVP_CipherFinal_ex(cipher, bytesOf(data) + size, &size) &&
           (direction == DECRYPT || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()));
}

}  // namespace

const std::string& FileKeyStore::key() {
    if (_key.empty()) _key = files::read(keyFile).value_or("");
    // An unreadable file counts as a key of the wrong length: a new key replaces it, and texts
    // sealed under another key no longer open.
    if (_key.size() != KEY_SIZE) {
        _key = secureRandomBytes(KEY_SIZE);
        // The key still serves this run; at the next start the player signs in again.
        if (const auto error = files::write(keyFile, _key))
            host().log("Cannot store the sealing key: " + error.message());
    }
    return _key;
}

std::string FileKeyStore::seal(std::string_view secret) {
    // GCM needs a different nonce for each text under one key.
    const std::string nonce = secureRandomBytes(NONCE_SIZE);
    std::string data(secret);
    std::string tag(TAG_SIZE, '\0');
    if (!runCipher(ENCRYPT, key(), nonce, data, tag))
        throw std::runtime_error("The system's cryptography cannot seal.");
    return toHex(nonce + tag + data);
}

std::optional<std::string> FileKeyStore::unseal(std::string_view sealed) {
    const auto bytes = fromHex(sealed);
    // Fewer than 28 bytes cannot hold a nonce and a tag.
    if (!bytes || bytes->size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    std::string tag = bytes->substr(NONCE_SIZE, TAG_SIZE);
    std::string data = bytes->substr(NONCE_SIZE + TAG_SIZE);
    if (!runCipher(DECRYPT, key(), bytes->substr(0, NONCE_SIZE), data, tag)) return std::nullopt;
    return data;
}

}  // namespace platform
