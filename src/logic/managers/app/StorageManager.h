#pragma once

#include <string>

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace platform {
struct Bitmap;
}

namespace logic {

// The game's key/value store. A key takes the logged-in player's id in front, so that two players on one device
// keep apart. Failures are logged, never raised.
class StorageManager {
public:
    static void storeObject(const std::string& key, const Json& data, bool withKivId = true);
    // Null when nothing readable is stored.
    static Json loadObject(const std::string& key, bool withKivId = true);

    // Empties the cache folder.
    static void removeAll();
    static void cacheImage(const Bitmap& picture, const std::string& key);
};

}  // namespace logic
