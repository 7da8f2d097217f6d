/*
 * Copies the Facebook token into the app group's shared defaults on iOS. It must run again after
 * each change of the token, as logout does.
 */
#include "logic/managers/OSWidgetManager.h"

#include "logic/AppConstants.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/utils/DeviceUtils.h"
#include "nativeExtensions/AppGroupDefaults.h"
#include "platform/core/Settings.h"

namespace logic {

void OSWidgetManager::init() {
    if (!DeviceUtils::isiOS()) return;
    // Built once, on the first call, so the environment must be settled by then.
    static const auto ane = make<nativeExtensions::AppGroupDefaults>(
        AppConstants::ENVIRONMENT() == "prod" ? settings().appGroupProd : settings().appGroupInhouse);
    const std::string& token = FacebookManager::TOKEN;
    ane->setText("fbAccessToken", token.empty() ? std::nullopt : std::optional(token));
}

}  // namespace logic
