/*
 * Keeps the backend's app records in the store and reads them back from there. Records go through
 * `processAppData`, whether they come as a map, as a list of ids or one by one. The service holds
 * no list of its own, so the getters show what the store has at that moment. Updates are not
 * dispatched at once: `getApp` releases the queued signals itself, while the process methods leave
 * that to their caller.
 */
#include "kivsdk/services/AppService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

Future<Ptr<KivApp>> AppService::getApp(const std::string& appName) {
    return KivSDKRequest::call("/app/get", {{"appIds", Json::array({appName})}}).map(this, [this](const Json& answer) {
        const auto apps = processApps(member(answer, "update"));
        // Released before the result is handed on to the caller of `getApp`.
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return records::firstOf(apps);
    });
}

AppService::Apps AppService::getCachedApps() const {
    return Kiv::store().getModelsOfType<KivApp>();
}

Ptr<KivApp> AppService::getCachedApp(const std::string& appName) const {
    return Kiv::store().getModel<KivApp>(appName);
}

AppService::Apps AppService::getCachedAppsAvailableToUser() const {
    return records::where(getCachedApps(), &KivApp::availableToUser);
}

AppService::Apps AppService::getCachedAppsAvailableToDevice() const {
    return records::where(getCachedApps(), &KivApp::availableToDevice);
}

AppService::Apps AppService::getCachedAppsAvailableToUserAndDevice() const {
    // Filters the list for the device a second time, so an app must pass both conditions.
    return records::where(getCachedAppsAvailableToDevice(), &KivApp::availableToUser);
}

Ptr<KivApp> AppService::processAppData(const Json& record, bool write) {
    const std::string id = records::idOf(record, "appId");
    if (id.empty()) return nullptr;

    const auto app = Kiv::store().getOrAddModel<KivApp>(id);
    records::copyKeys(*app, record,
                      {
                          {"appName", "_displayName"},
                          {"iconUrl", "_iconURL"},
                          {"installUrl", "_installURL"},
                          {"nbPendingEvents", "_numEvents"},
                          {"availableToUser", "_availableToUser"},
                          {"host", "_host"},
                          {"authToken", "_authToken"},
                      });
    // Only a record with this key changes the list, so a partial one, such as the bare id from
    // `processAppId`, leaves the known entries alone.
    if (hasMember(record, "openUrls")) {
        app->changeIterableProperty(&KivApp::_openURLs, records::textsOf(record["openUrls"]));
    }
    return Kiv::store().updateModel(app, false, write);
}

Ptr<KivApp> AppService::processAppId(const Json& appId) {
    return processAppData({{"appId", appId}});
}

AppService::Apps AppService::processAppIds(const Json& appIds) {
    Apps apps;
    for (const Json& id : asArray(appIds)) {
        // An id that gives no app is skipped, so the result can be shorter than the input and
        // positions need not match: three entries, one of them empty, give two apps.
        if (auto app = processAppId(id)) apps.push_back(std::move(app));
    }
    return apps;
}

AppService::Apps AppService::processApps(const Json& answer) {
    return Store::processMultipleModelsWithData(answer, "app",
                                                [this](const Json& record) { return processAppData(record); });
}

Signal<Ptr<KivApp>>& AppService::addedApp() const {
    return Kiv::store().added<KivApp>();
}

Signal<Ptr<KivApp>>& AppService::updatedApp() const {
    return Kiv::store().updated<KivApp>();
}

Signal<Ptr<KivApp>>& AppService::changedApp() const {
    return Kiv::store().changed<KivApp>();
}

}  // namespace kivsdk
