#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// The registry of the family's apps: one `KivApp` for each app id that an answer names.
class AppService : public SingleService<AppService> {
public:
    using Apps = std::vector<Ptr<KivApp>>;

    AppService() : SingleService("AppService should only be accessed via Kiv.appService") {}

    // Succeeds with null when the backend does not know the app.
    Future<Ptr<KivApp>> getApp(const std::string& appName);

    Apps getCachedApps() const;
    Ptr<KivApp> getCachedApp(const std::string& appName) const;
    Apps getCachedAppsAvailableToUser() const;
    Apps getCachedAppsAvailableToDevice() const;
    Apps getCachedAppsAvailableToUserAndDevice() const;

    // Null for a record without id.
    Ptr<KivApp> processAppData(const Json& record, bool write = true);
    // The app of an id, or of each in a list. One that is not stored yet is made, empty.
    Ptr<KivApp> processAppId(const Json& appId);
    Apps processAppIds(const Json& appIds);
    // Processes the map of app records under the key "app" of an answer.
    Apps processApps(const Json& answer);

    Signal<Ptr<KivApp>>& addedApp() const;
    Signal<Ptr<KivApp>>& updatedApp() const;
    Signal<Ptr<KivApp>>& changedApp() const;
};

}  // namespace kivsdk
