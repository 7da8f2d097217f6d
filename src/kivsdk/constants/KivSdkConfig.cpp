/*
 * Chooses the SDK backend's address from the settings by the environment's name, asking the facade
 * at each call when no name is given.
 */
#include "kivsdk/constants/KivSdkConfig.h"

#include "kivsdk/Kiv.h"
#include "platform/core/Settings.h"

namespace kivsdk {

std::string KivSdkConfig::serverUrl() {
    return serverUrl(Kiv::environment());
}

std::string KivSdkConfig::serverUrl(const std::string& environment) {
    if (environment == Kiv::ENVIRONMENT_PROD) return settings().sdkBackendProd;
    if (environment == Kiv::ENVIRONMENT_STAGE) return settings().sdkBackendStage;
    return settings().sdkBackendTest;
}

}  // namespace kivsdk
