/*
 * Stores, reads and deletes files under the cache folder, turning keys into paths with
 * `resolvePath`. Failures come back as error codes or empty results, and most pass through
 * `logged` on their way out. In the debug simulator the cache and temporary folders are separate
 * subfolders of the host's cache, so `removeAll` leaves the temporary files there alone.
 */
#include "logic/managers/app/MobileStorageManager.h"

#include "logic/assets/CompressedPicture.h"
#include "logic/managers/app/Logger.h"
#include "logic/utils/DeviceUtils.h"
#include "platform/core/Host.h"

namespace logic {

namespace {

// Hands the error back unchanged, so a call can be wrapped in it and still return its result.
std::error_code logged(std::error_code error, const std::string& title, const std::string& detail) {
    if (error) Logger::error(title, detail);
    return error;
}

}  // namespace

Path MobileStorageManager::getCacheDirectory() {
    const Path& cache = host().folders().cache;
    return DeviceUtils::isRunningInDebugSimulator() ? cache / "ZindyKiv-simulator/cache" : cache;
}

Path MobileStorageManager::getTempDirectory() {
    const Folders& folders = host().folders();
    return DeviceUtils::isRunningInDebugSimulator() ? folders.cache / "ZindyKiv-simulator/temp" : folders.temporary;
}

std::error_code MobileStorageManager::storeBytes(const std::string& key, std::string_view bytes) {
    return storeBytesToFile(resolvePath(key), bytes);
}

std::error_code MobileStorageManager::storeText(const std::string& key, const std::string& text) {
    return logged(files::write(resolvePath(key), text), "Not enough Space " + key, "Cannot store data");
}

std::error_code MobileStorageManager::storeObject(const std::string& key, const Json& object) {
    return logged(files::writeObject(resolvePath(key), object), "Not enough Space " + key, "Cannot store data");
}

std::optional<std::string> MobileStorageManager::loadBytes(const std::string& key) {
    // `exists` is false for an empty file, which therefore gives none here but an empty text from
    // `loadText`.
    return exists(key) ? loadText(key) : std::nullopt;
}

std::optional<std::string> MobileStorageManager::loadText(const std::string& key) {
    auto content = files::read(resolvePath(key));
    // A missing file is an ordinary miss and isn't logged; only one that is there but can't be
    // read is.
    if (!content && files::exists(resolvePath(key)))
        Logger::error("Cannot parse the file " + key, "file was corrupted");
    return content;
}

Json MobileStorageManager::loadObject(const std::string& key) {
    // Null means that there is no file, while a damaged one gives an empty object, so callers can
    // tell the two apart.
    if (!files::exists(resolvePath(key))) return nullptr;
    if (auto object = files::readObject(resolvePath(key))) return std::move(*object);
    Logger::error("Cannot parse the file " + key, "file waas corrupted");
    return Json::object();
}

std::error_code MobileStorageManager::remove(const std::string& key) {
    std::error_code error;
    // Deleting a file that isn't there is no error to `std::filesystem::remove`, so it counts as
    // success.
    std::filesystem::remove(resolvePath(key), error);
    return logged(error, "Couldn't delete file:" + key, "StorageManager.remove()");
}

void MobileStorageManager::removeFile(const Path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    logged(error, "Error trying to remove file: " + error.message(), path);
}

bool MobileStorageManager::exists(const std::string& key) {
    std::error_code error;
    // On failure `file_size` returns the largest possible number, which is above 0, so the error
    // must be checked too. It is checked second because the call sets it.
    return std::filesystem::file_size(resolvePath(key), error) > 0 && !error;
}

Path MobileStorageManager::resolvePath(const std::string& key) {
    // An absolute key replaces the folder: under "/cache", "a/b" gives "/cache/a/b", but "/x/b"
    // stays "/x/b".
    return getCacheDirectory() / key;
}

std::error_code MobileStorageManager::storeBytesToFile(const Path& file, std::string_view bytes) {
    return logged(files::write(file, bytes), "Not enough Space", "Cannot store data");
}

std::vector<Path> MobileStorageManager::getFolderContents(const std::string& path) {
    std::vector<Path> entries;
    std::error_code error;
    // Lists one level only. The `error` overloads report failures through the code, where a plain
    // `++` could throw.
    for (std::filesystem::directory_iterator entry(resolvePath(path), error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    if (error == std::errc::no_such_file_or_directory) {
        Logger::warn("[StorageManager] No such folder", resolvePath(path).string());
    } else {
        logged(error, error.message(), path);
    }
    // A listing that breaks off is dropped whole: an error after 3 of 5 entries gives none, not 3.
    return error ? std::vector<Path>() : entries;
}

void MobileStorageManager::removeFolder(const std::string& path) {
    files::remove(resolvePath(path));
}

void MobileStorageManager::removeAll() {
    // The list is complete before the first deletion, so the folder doesn't change while it is
    // being read. One failure doesn't stop the rest.
    for (const Path& entry : getFolderContents("")) {
        logged(files::remove(entry), "[StorageManager] Couldn't delete " + entry.string(), "");
    }
}

void MobileStorageManager::cacheImage(const Bitmap& picture, const std::string& key) {
    storeBytesToFile(getCacheDirectory() / key, compressedPicture::encode(picture));
}

}  // namespace logic
