#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Seals secrets before they are written to a file. On a phone this is the system's key store.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    // A printable text from which only this installation can get the secret back.
    virtual std::string seal(std::string_view secret) = 0;
    // None when the text was changed, or sealed by another installation.
    virtual std::optional<std::string> unseal(std::string_view sealed) = 0;
};

// AES-256-GCM under a random key that lies in a file for its owner alone, made on first use.
class FileKeyStore : public KeyStore {
public:
    explicit FileKeyStore(std::filesystem::path keyFile) : keyFile(std::move(keyFile)) {}

    std::string seal(std::string_view secret) override;
    std::optional<std::string> unseal(std::string_view sealed) override;

private:
    const std::string& key();

    std::filesystem::path keyFile;
    std::string _key;
};

}  // namespace platform
