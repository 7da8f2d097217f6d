/*
 * Stores and loads JSON values through the SDK's storage port, under keys that may carry the
 * player's id. Images and the emptying of the cache go straight to `MobileStorageManager`, which
 * must have been created before.
 */
#include "logic/managers/app/StorageManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/services/models/KivMe.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/MobileStorageManager.h"

namespace logic {

namespace {

// For the player "42" the key "tips" becomes "42.tips". With nobody logged in it stays "tips", so
// a value stored before the login is not found under the same key afterwards.
std::string effectiveKey(const std::string& key, bool withKivId) {
    return withKivId && Kiv::me() ? Kiv::me()->id() + "." + key : key;
}

}  // namespace

void StorageManager::storeObject(const std::string& key, const Json& data, bool withKivId) {
    if (const auto error = Kiv::anes().storage().storeObject(effectiveKey(key, withKivId), data)) {
        Logger::error("[StorageManager] Couldn't store " + key, error.message());
    }
}

Json StorageManager::loadObject(const std::string& key, bool withKivId) {
    return Kiv::anes().storage().loadObject(effectiveKey(key, withKivId));
}

void StorageManager::removeAll() {
    MobileStorageManager::instance->removeAll();
}

void StorageManager::cacheImage(const Bitmap& picture, const std::string& key) {
    MobileStorageManager::cacheImage(picture, key);
}

}  // namespace logic
