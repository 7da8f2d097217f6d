// The plain events. The exchange transactions are in TrackingManagerExchanges.cpp.
#include "logic/managers/tracking/TrackingManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/services/TrackingService.h"
#include "logic/AppConstants.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/models/MeModel.h"
#include "logic/utils/DeviceUtils.h"
#include "nativeExtensions/Attribution.h"
#include "nativeExtensions/DeviceCapabilities.h"
#include "platform/core/Host.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

using nativeExtensions::DeviceCapabilities;

// Made in init and used without a null check in sessionInitialized, so init has to run first.
Ptr<nativeExtensions::Attribution> attribution;

// A snapshot of the player's progress and friends, read from the managers at the moment of the
// call. Only the session event carries it.
Json playerProperties() {
    return {{"sessionUserLevel", ProfileManager::levelInt()},
            {"sessionPhoenixLevel", ProfileManager::phoenix()},
            {"sessionLps", ProfileManager::totalLps()},
            {"sessionGiftSentLifetime", ProfileManager::totalGiftsSent()},
            {"sessionGiftReceivedLifetime", ProfileManager::totalGiftsReceived()},
            {"sessionAlwaysZindyDate", UpgradesManager::alwaysZindyExpiresOn()},
            {"sessionNumActiveFriends", FriendsManager::getActiveFriends().size()},
            {"sessionNumAppFriends", FriendsManager::zindyFriends().size()},
            {"sessionNumNonAppFriends", FriendsManager::getNonZindyFriends().size()},
            {"sessionStartPvpCount", FriendsManager::getPvpCount()},
            {"sessionStartPvpCountPaired", FriendsManager::getPvpCountPaired()},
            {"sessionStartPvpCountActive", FriendsManager::getPvpCountActive()}};
}

// The brand is the model's text before its first blank: "Acme X1" gives "Acme". A model without a
// blank leaves the brand unset, unless the system is an iPhone's, which overrides either result.
// The runtime version loses its "AND " and gets dots for commas, so "AND 1,2,3" becomes "1.2.3".
void addDeviceProperties(Json& props) {
    const std::string model = DeviceCapabilities::instance().getDeviceModel();
    props["platform_model"] = model;
    if (const size_t blank = model.find(' '); blank != model.npos) props["platform_brand"] = model.substr(0, blank);
    if (text::contains(host().device().os, "iPhone")) props["platform_brand"] = "Apple";
    props["platform_air_version"] =
        text::replaceAll(text::replaceAll(host().device().runtimeVersion, "AND ", ""), ",", ".");
}

}  // namespace

// Hooks the tracking to level changes and to the first ready session. No session event goes out
// from here; that waits for gameSessionReady, when the profile can be described.
void TrackingManager::init() {
    ProfileManager::levelChange.add(levelChanged);
    StartupManager::gameSessionReady.addOnce(sessionInitialized);
    attribution = make<nativeExtensions::Attribution>();
    attribution->setDeveloperKey(settings().attributionKey, AppConstants::ITUNES_APP_ID());
}

void TrackingManager::sessionInitialized() {
    // Opens the gate in preSave, which until now reports nothing.
    _startupComplete = true;
    // The user id has to be set before sendTracking for that call to go out with it. Without a
    // player model the tracking is sent with no id set here.
    if (ProfileManager::meModel) attribution->setAppUserId(ProfileManager::meModel->kiv_id);
    attribution->sendTracking();

    Json props = playerProperties();
    addDeviceProperties(props);
    Kiv::anes().facebook()->activateApp();
    trackEvent(TrackingEventNames::EVENT_SESSION_INITIALIZED, std::move(props));
    // A handler added with addOnce runs a single time, so it is added again here on each run. The
    // first run comes from gameSessionReady, later ones from sessionStarted.
    Kiv::tracking().sessionStarted.addOnce(sessionInitialized);
}

// The common end of all plain events: it completes the properties, then logs and sends them under
// two separate switches, so both, one or neither may happen.
void TrackingManager::trackEvent(const std::string& eventName, Json props) {
    // The session event already holds the level and phoenix under its own keys, so they are added
    // only to events without sessionUserLevel.
    if (!truthy(member(props, "sessionUserLevel"))) {
        props["userLevel"] = ProfileManager::levelInt();
        props["phoenix"] = ProfileManager::phoenix();
    }
    // Written after the caller's properties, so these platform keys replace any that the caller
    // passed under the same names.
    props["platform_os"] = DeviceUtils::isiOS() ? "iOS" : DeviceUtils::isAndroid() ? "Android" : "Canvas";
    props["platform_os_version"] = DeviceCapabilities::instance().getOSVersion();

    if (AppConstants::LOG_TRACKING_ENABLED()) {
        Logger::info("[TrackingManager.trackEvent]", "Event = " + eventName, "props = " + stringify(props));
    }
    // The properties are moved away here, so the log above has to come first.
    if (AppConstants::TRACKING_ENABLED()) Kiv::tracking().trackEvent(eventName, std::move(props));
}

void TrackingManager::trackError(const std::string& code, const std::string& ref, const std::string& message) {
    trackEvent(TrackingEventNames::EVENT_ERROR, {{"code", code}, {"ref", ref}, {"message", message}});
}

void TrackingManager::trackMilestone(const std::string& milestoneName) {
    trackEvent(TrackingEventNames::EVENT_ZK_MILESTONE, {{"milestoneName", milestoneName}});
}

void TrackingManager::trackPageView(const std::string& pageName, const OptionalText& pageSource) {
    // A missing source still sends its key, with null as the value.
    trackEvent(TrackingEventNames::EVENT_PAGE_VIEW, {{"pageName", pageName}, {"pageSource", orNull(pageSource)}});
}

void TrackingManager::trackPageAction(const std::string& pageName, const std::string& pageItemAction,
                                      const OptionalText& pageItemRef, const OptionalText& skuId,
                                      const OptionalText& skuName) {
    trackEvent(TrackingEventNames::EVENT_PAGE_ACTION, {{"pageName", pageName},
                                                       {"pageItemAction", pageItemAction},
                                                       {"pageItemRef", orNull(pageItemRef)},
                                                       {"skuId", orNull(skuId)},
                                                       {"skuName", orNull(skuName)}});
}

}  // namespace logic
