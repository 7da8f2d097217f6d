#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Files.h"

namespace kivsdk {

// Keyed files, each of which holds one value. Loading never fails: what is missing, unreadable or of another kind
// is none. The operations that change a file answer their error, if any.
class IStorageManager : public Object {
public:
    virtual std::error_code storeBytes(const std::string& key, std::string_view bytes) = 0;
    virtual std::error_code storeText(const std::string& key, const std::string& text) = 0;
    virtual std::error_code storeObject(const std::string& key, const Json& object) = 0;
    virtual std::optional<std::string> loadBytes(const std::string& key) = 0;
    virtual std::optional<std::string> loadText(const std::string& key) = 0;
    // Any stored value; null for none.
    virtual Json loadObject(const std::string& key) = 0;
    virtual std::error_code remove(const std::string& key) = 0;
    // Deletes the file at an absolute path, ignoring errors.
    virtual void removeFile(const Path& path) = 0;
    virtual bool exists(const std::string& key) = 0;
    // The file of the key; an empty path for a key that can have none.
    virtual Path resolvePath(const std::string& key) = 0;
};

}  // namespace kivsdk
