#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/tracking/KivStandardEvents.h"
#include "kivsdk/utils/func/Future.h"
#include "platform/core/Timer.h"

namespace kivsdk {

class IStorageManager;
class ITracker;
class KivApp;
class KivMe;
class KivTrackingEvent;
class LoginService;
class PerformanceMeasureService;
class Store;

// Analytics. Cuts the app's use into sessions, and keeps a queue of events that survives restarts. The queue leaves
// at once while no player is known, inside each save, and at logout.
class TrackingService : public SingleService<TrackingService> {
public:
    // In seconds. Coming back after this long starts a new session.
    static constexpr int SESSION_TIME_OUT = 10;
    static constexpr auto EVENT_SESSION_START = "sessionStart";
    static constexpr auto INSTALL_ID = "kivsdkTrackingInstallId.txt";
    static constexpr auto BATCH_PATH = "/tracking/event/batch";
    static constexpr Millis DEFAULT_BATCH_DELAY = 10s;

    TrackingService() : SingleService("TrackingService is a singleton") {}

    // Lets an app track events before it configures the facade.
    void preInitConfig(const std::string& appId, const std::string& appEnvironment, const std::string& appVersion);
    TrackingService& sdkConfig(const std::string& appId, const Future<Ptr<KivMe>>& configured,
                               LoginService& loginService, Store& store);

    // The first blank of the name becomes "_". `data` is an object, or null.
    void trackEvent(const std::string& name, const Json& data = {}, bool forceSend = false);
    const KivStandardEvents& events() const { return standardEvents; }
    const std::string& installId() const { return _installId; }
    // Empty between sessions.
    const std::string& sessionId() const { return _sessionId; }

    void setBatchTimer(bool enabled, Millis delay = DEFAULT_BATCH_DELAY);
    void setSendBatchOnFocusOut(bool enabled) { sendOnFocusOut = enabled; }
    // Empties the queue into a batch; null when it is empty. The events are forgotten when `request` succeeds, and
    // queued again when it fails.
    Json batchParams(const Future<>& request);

    Future<std::string> shortenURL(const std::string& urlToShorten) const;
    // Adds the player, the app and the reference to the query.
    std::string addTrackingToURL(const std::string& urlToTrack, const std::string& ref) const;
    Future<std::string> addTrackingAndShortenURL(const std::string& urlToModify, const std::string& ref) const;
    void trackCrossPromo(const std::string& action, const KivApp& app, const std::string& campaignId = {}) const;

    // Once for each process. Without report times, the default ones serve.
    void startPerformanceMeasureService(Signal<double>* stageFrame, Ptr<IStorageManager> storageManager,
                                        std::vector<Ptr<ITracker>> trackers,
                                        const std::vector<int>& trackingSeconds = {});

    // With the new session id.
    Signal<std::string> sessionStarted;

private:
    using Events = std::vector<Ptr<KivTrackingEvent>>;

    void followLogins(LoginService& loginService);
    void onConfigured(const Either<Ptr<KivMe>>& player);
    void onDeactivate();
    void checkSession();
    void ensureSession();
    std::string unusedEventId(const std::string& name, int64_t time) const;
    void sendQueue();
    void forget(const Events& batch) const;

    std::string appId;
    std::string _installId;
    std::string userId;
    std::string _sessionId;
    std::optional<int64_t> focusOutTime;
    bool sendOnFocusOut = false;
    Timer batchTimer{DEFAULT_BATCH_DELAY};
    Store* store = nullptr;
    KivStandardEvents standardEvents{*this};
    Events queue;
    Ptr<PerformanceMeasureService> performanceMeasure;
};

}  // namespace kivsdk
