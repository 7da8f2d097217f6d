#include "kivsdk/services/TrackingService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/tracking/KivTrackingEvent.h"
#include "kivsdk/services/tracking/PerformanceMeasureService.h"
#include "kivsdk/utils/GUID.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/StorageManager.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

constexpr auto LOG_TITLE = "TrackingService";

int64_t nowInSeconds() {
    return loop().clock().wallTime() / 1000;
}

// Always in the SDK's own storage, since it is needed before the app has given its ports.
std::string loadOrMakeInstallId(const std::string& appId) {
    StorageManager& storage = StorageManager::instance();
    std::string id = storage.loadText(TrackingService::INSTALL_ID).value_or("");
    if (id.empty()) {
        id = GUID::create() + appId;
        storage.storeText(TrackingService::INSTALL_ID, id);
    }
    return id;
}

}  // namespace

void TrackingService::preInitConfig(const std::string& appId, const std::string& appEnvironment,
                                    const std::string& appVersion) {
    if (_installId.empty()) {
        this->appId = appId;
        _installId = loadOrMakeInstallId(appId);
    }
    KivSDKRequest::preInitEnvironment = appEnvironment;
    KivServerRequest::preInitVersion = appVersion;
}

TrackingService& TrackingService::sdkConfig(const std::string& appId, const Future<Ptr<KivMe>>& configured,
                                            LoginService& loginService, Store& store) {
    preInitConfig(appId, {}, {});
    this->store = &store;
    followLogins(loginService);
    configured.onResult(this, &TrackingService::onConfigured);
    loop().activate.add(this, &TrackingService::checkSession);
    loop().deactivate.add(this, &TrackingService::onDeactivate);
    batchTimer.tick.add(this, &TrackingService::sendQueue);
    return *this;
}

void TrackingService::followLogins(LoginService& loginService) {
    loginService.loggingIn.add(this, &TrackingService::ensureSession);
    loginService.loggedIn.add(this, [this](const Ptr<KivMe>& player) { userId = player->id(); });
    loginService.loggingOut.add(this, [this] {
        sendQueue();
        _sessionId.clear();
    });
    loginService.loggedOut.add(this, [this] {
        if (!Kiv::me()) userId.clear();
    });
}

void TrackingService::onConfigured(const Either<Ptr<KivMe>>& player) {
    userId = player.getRight() ? player.getRight()->id() : "";
    auto restored = records::where(store->getModelsOfType<KivTrackingEvent>(),
                                   [](const KivTrackingEvent& event) { return !event.trackedInThisRun; });
    std::ranges::stable_sort(restored, {}, [](const Ptr<KivTrackingEvent>& event) {
        return truncateToInt64(toNumber(event->getData("eventTime")));
    });
    queue.insert(queue.end(), restored.begin(), restored.end());
    checkSession();
}

void TrackingService::onDeactivate() {
    if (sendOnFocusOut) sendQueue();
    focusOutTime = nowInSeconds();
}

void TrackingService::checkSession() {
    const int64_t now = nowInSeconds();
    const auto leftAt = std::exchange(focusOutTime, std::nullopt);
    if (!_sessionId.empty() && leftAt && std::abs(now - *leftAt) < SESSION_TIME_OUT) return;

    _sessionId = _installId + std::to_string(now);
    trackEvent(EVENT_SESSION_START, {{"installId", _installId}});
    sessionStarted.dispatch(_sessionId);
}

void TrackingService::ensureSession() {
    if (_sessionId.empty()) checkSession();
}

void TrackingService::trackEvent(const std::string& name, const Json& data, bool forceSend) {
    if (name.empty()) return KivLogger::error(LOG_TITLE, "logged event must have a name!");
    ensureSession();

    const std::string eventName = text::replaceFirst(name, " ", "_");
    const int64_t now = nowInSeconds();
    Json record = asObject(data);
    record["eventName"] = eventName;
    record["eventTime"] = now;

    const auto event = make<KivTrackingEvent>(unusedEventId(eventName, now));
    event->trackedInThisRun = true;
    if (store) store->updateModel(event);
    event->changeProperty(&KivModel::_data, record);
    if (store) store->updateModel(event);

    queue.push_back(event);
    if (forceSend || userId.empty()) sendQueue();
}

// The suffix keeps events of one name and second apart, and in order when they are restored.
std::string TrackingService::unusedEventId(const std::string& name, int64_t time) const {
    std::string id = fmt::format("{}{}", name, time);
    for (int repeat = 1; store && store->getModel<KivTrackingEvent>(id); ++repeat) {
        id = fmt::format("{}{}-{:04}", name, time, repeat);
    }
    return id;
}

void TrackingService::setBatchTimer(bool enabled, Millis delay) {
    batchTimer.reset();
    batchTimer.setInterval(delay);
    if (enabled) batchTimer.start();
}

void TrackingService::sendQueue() {
    const TriggerFuture<Json> request;
    const Json batch = batchParams(request);
    if (!batch.is_null()) request.bind(KivSDKRequest::call(BATCH_PATH, batch));
}

Json TrackingService::batchParams(const Future<>& request) {
    if (queue.empty()) return {};
    const Events batch = std::exchange(queue, {});
    Json eventData = Json::array();
    for (const auto& event : batch) eventData.push_back(event->_data);

    request.onSuccess(this, [this, batch] { forget(batch); }).onError(this, [this, batch](const Error& error) {
        // A purged batch did leave; only its answer was dropped.
        if (error != KivSdkErrors::REQUEST_PURGED) queue.insert(queue.end(), batch.begin(), batch.end());
    });
    return {{"eventData", eventData},
            {"appId", appId},
            {"sessionId", records::unlessEmpty(_sessionId)},
            {"batchTime", nowInSeconds()}};
}

void TrackingService::forget(const Events& batch) const {
    for (const auto& event : batch) {
        // Since a logout, the id may belong to a later event.
        if (store && store->getModel<KivTrackingEvent>(event->id()) == event) store->removeModel(event);
    }
}

Future<std::string> TrackingService::shortenURL(const std::string& urlToShorten) const {
    return KivSDKRequest::call("/tracking/link/encode", {{"url", urlToShorten}}).refine([](const Json& answer) {
        const std::string url = toText(member(answer, "url"));
        return url.empty() ? Either<std::string>::Left(KivSdkErrors::SERVER_ERROR) : Either<std::string>::Right(url);
    });
}

std::string TrackingService::addTrackingToURL(const std::string& urlToTrack, const std::string& ref) const {
    const size_t hash = std::min(urlToTrack.find('#'), urlToTrack.size());
    std::string url = urlToTrack.substr(0, hash);
    const std::string fragment = urlToTrack.substr(hash);

    if (!text::contains(url, "?")) url += "?";
    if (!userId.empty()) url += "&source_userId=" + userId;
    if (!appId.empty()) url += "&source_appId=" + appId;
    if (!ref.empty()) url += "&source_ref=" + ref;
    return fragment == "#" ? url : url + fragment;
}

Future<std::string> TrackingService::addTrackingAndShortenURL(const std::string& urlToModify,
                                                              const std::string& ref) const {
    return shortenURL(addTrackingToURL(urlToModify, ref));
}

void TrackingService::trackCrossPromo(const std::string& action, const KivApp& app,
                                      const std::string& campaignId) const {
    KivSDKRequest::call("/tracking/crosspromo/track",
                        {{"action", action}, {"targetAppId", app.id()}, {"ref", records::unlessEmpty(campaignId)}});
}

void TrackingService::startPerformanceMeasureService(Signal<double>* stageFrame, Ptr<IStorageManager> storageManager,
                                                     std::vector<Ptr<ITracker>> trackers,
                                                     const std::vector<int>& trackingSeconds) {
    if (performanceMeasure) return KivLogger::warn(LOG_TITLE, "Performance measure service already started");
    performanceMeasure =
        make<PerformanceMeasureService>(stageFrame, std::move(storageManager), std::move(trackers), trackingSeconds);
}

}  // namespace kivsdk
