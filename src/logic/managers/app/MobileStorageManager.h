#pragma once

#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "logic/Prelude.h"

namespace platform {
struct Bitmap;
}

namespace logic {

// Files in the app's cache folder. A key is a path from that folder, or an absolute one; keys must not come from
// outside unescaped. Every failure is logged.
class MobileStorageManager : public IStorageManager {
public:
    // The one made last.
    static inline Ptr<MobileStorageManager> instance;

    void init() override { instance = shared(this); }

    static Path getCacheDirectory();
    static Path getTempDirectory();

    std::error_code storeBytes(const std::string& key, std::string_view bytes) override;
    // As plain UTF-8.
    std::error_code storeText(const std::string& key, const std::string& text) override;
    std::error_code storeObject(const std::string& key, const Json& object) override;
    // None for an empty file too.
    std::optional<std::string> loadBytes(const std::string& key) override;
    std::optional<std::string> loadText(const std::string& key) override;
    // An empty object for a damaged file.
    Json loadObject(const std::string& key) override;
    std::error_code remove(const std::string& key) override;
    void removeFile(const Path& path) override;
    // False for an empty file too.
    bool exists(const std::string& key) override;
    Path resolvePath(const std::string& key) override;

    static std::error_code storeBytesToFile(const Path& file, std::string_view bytes);
    std::vector<Path> getFolderContents(const std::string& path);
    void removeFolder(const std::string& path);
    // Empties the cache folder.
    void removeAll();
    // Writes the picture in the compressed format.
    static void cacheImage(const Bitmap& picture, const std::string& key);
};

}  // namespace logic
