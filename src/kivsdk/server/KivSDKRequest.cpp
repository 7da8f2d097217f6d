/*
 * Chooses the environment, turns it into the backend's address, and passes the call to the
 * inherited `callServer` with the token that the facade holds at that moment.
 */
#include "kivsdk/server/KivSDKRequest.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkConfig.h"

namespace kivsdk {

Progressor<Json> KivSDKRequest::call(const RequestPath& path, Json data, const std::string& method, Millis timeout) {
    const bool usePreInit = preInitEnvironment == Kiv::ENVIRONMENT_STAGE || Kiv::environment().empty();
    const std::string server = KivSdkConfig::serverUrl(usePreInit ? preInitEnvironment : Kiv::environment());
    return callServer(server, path, std::move(data), Kiv::authToken(), method, timeout);
}

}  // namespace kivsdk
