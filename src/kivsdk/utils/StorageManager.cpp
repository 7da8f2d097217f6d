#include "kivsdk/utils/StorageManager.h"

#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace kivsdk {
namespace {

// "%" is escaped too, so that no two keys share a file.
std::string fileName(const std::string& key) {
    const std::string escaped = text::replaceAll(text::replaceAll(key, "%", "%25"), "/", "%2F");
    return text::replaceAll(escaped, std::string(1, '\0'), "%00");
}

}  // namespace

StorageManager& StorageManager::instance() {
    static const auto single =
        make<StorageManager>(KivTools::isiOS() ? host().folders().cache : host().folders().storage);
    return *single;
}

std::error_code StorageManager::storeBytes(const std::string& key, std::string_view bytes) {
    return storeObject(key, Json::binary(std::vector<uint8_t>(bytes.begin(), bytes.end())));
}

std::error_code StorageManager::storeText(const std::string& key, const std::string& text) {
    return storeObject(key, text);
}

std::error_code StorageManager::storeObject(const std::string& key, const Json& object) {
    const Path path = resolvePath(key);
    const auto error = path.empty() ? make_error_code(std::errc::invalid_argument) : files::writeObject(path, object);
    if (error == std::errc::no_space_on_device) {
        KivLogger::error("Failed to store local data", "Not enough space to store local file for key \"" + key + '"');
    } else if (error) {
        KivLogger::error("Failed to store local data", error.message() + " for key \"" + key + '"');
    }
    return error;
}

std::optional<std::string> StorageManager::loadBytes(const std::string& key) {
    const Json value = loadObject(key);
    if (!value.is_binary()) return std::nullopt;
    return std::string(value.get_binary().begin(), value.get_binary().end());
}

std::optional<std::string> StorageManager::loadText(const std::string& key) {
    const Json value = loadObject(key);
    return value.is_string() ? toOptionalText(value) : std::nullopt;
}

Json StorageManager::loadObject(const std::string& key) {
    if (!exists(key)) return nullptr;
    if (auto value = files::readObject(resolvePath(key))) return std::move(*value);
    KivLogger::error("Failed to load local data", "Cannot parse local file for key \"" + key + "\" (file corrupted).");
    return nullptr;
}

std::error_code StorageManager::remove(const std::string& key) {
    return exists(key) ? files::remove(resolvePath(key)) : std::error_code();
}

void StorageManager::removeFile(const Path& path) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(path, ignored)) files::remove(path);
}

bool StorageManager::exists(const std::string& key) {
    return files::exists(resolvePath(key));
}

Path StorageManager::resolvePath(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return {};
    return folder / fileName(key);
}

}  // namespace kivsdk
