#pragma once

#include "kivsdk/anes/interfaces/IStorageManager.h"

namespace kivsdk {

// The SDK's own storage port: one file for each key, in the cache folder on iOS and in the storage folder elsewhere.
// A key never leaves that folder, and a file keeps its old value until the new one is whole.
class StorageManager : public IStorageManager {
public:
    static StorageManager& instance();

    explicit StorageManager(Path folder) : folder(std::move(folder)) {}

    std::error_code storeBytes(const std::string& key, std::string_view bytes) override;
    std::error_code storeText(const std::string& key, const std::string& text) override;
    std::error_code storeObject(const std::string& key, const Json& object) override;
    std::optional<std::string> loadBytes(const std::string& key) override;
    std::optional<std::string> loadText(const std::string& key) override;
    Json loadObject(const std::string& key) override;
    std::error_code remove(const std::string& key) override;
    void removeFile(const Path& path) override;
    bool exists(const std::string& key) override;
    Path resolvePath(const std::string& key) override;

private:
    Path folder;
};

}  // namespace kivsdk
