/*
 * Requests the remote configuration and falls back to a local one when the request fails or the
 * answer breaks the rules. A usable remote copy is stored for later runs.
 */
#include "logic/managers/app/ConfigManager.h"

#include "kivsdk/server/KivJSONRequest.h"
#include "logic/AppConstants.h"
#include "logic/assets/Embeds.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/utils/ConfigRules.h"
#include "platform/core/Files.h"

namespace logic {

namespace {

// After this wait the request counts as failed, and the local copy is used.
constexpr Millis REMOTE_TIMEOUT = 5000ms;

bool isUsable(const Json& config, const char* origin) {
    const auto fault = findConfigFault(config);
    if (fault) Logger::warn("[ConfigManager] Unusable configuration", origin, fault->toString());
    return !fault;
}

// The stored copy is checked again, as the rules may be stricter than when it was saved. The
// embedded one is taken unchecked.
Json localCopy() {
    Json stored = StorageManager::loadObject(ConfigManager::CONFIG_STORAGE_KEY);
    if (!stored.is_null() && isUsable(stored, "stored")) return stored;
    return files::readEmbeddedJson(Embeds::Config);
}

// Both branches give a Right, so a failed request does not reach the caller as a failure.
Either<Json> chooseCopy(const Either<Json>& remote) {
    if (remote.isLeft() || !isUsable(remote.getRight(), "remote")) return Either<Json>::Right(localCopy());
    StorageManager::storeObject(ConfigManager::CONFIG_STORAGE_KEY, remote.getRight());
    return remote;
}

}  // namespace

Future<Json> ConfigManager::init() {
    return KivJSONRequest::call(AppConstants::CONFIG_JSON_URL(), {}, "GET", REMOTE_TIMEOUT).mapResult(chooseCopy);
}

}  // namespace logic
