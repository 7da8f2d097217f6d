/*
 * Drives the launch as a chain of asynchronous steps: the SDK's configuration, the texts, the
 * game's configuration, the managers, then a login check and the loading of the player's data, up
 * to the home screen. The part that depends on a player lives in a `Pass` object, where each step
 * starts the next from its success handler and offers a retry from its error handler. The
 * configuration outlives the passes, so a logout can set up the managers again without loading it
 * anew. Replacing the current pass is what ends the old one.
 */
#include "logic/managers/app/StartupManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/services/LoginService.h"
#include "logic/AppConstants.h"
#include "logic/Shell.h"
#include "logic/managers/app/ConfigManager.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/MobileStorageManager.h"
#include "logic/managers/app/PushNotificationManager.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/app/ane/DeviceIdProvider.h"
#include "logic/managers/app/ane/FacebookMobile.h"
#include "logic/managers/app/ane/MobileDeviceCapabilities.h"
#include "logic/managers/app/ane/MobileDeviceUtil.h"
#include "logic/managers/app/ane/NetworkInfo.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/LuckManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Host.h"

namespace logic {

namespace {

constexpr Millis LOGIN_CHECK_DELAY = 2000ms;

// One pass from the login check to the home screen. A logout starts the next pass and drops this one, so that
// whatever it was still waiting for cannot move the next player's start-up along.
class Pass : public Object {
public:
    // Listens from the moment the pass exists, so a login that completes before the delayed check,
    // or later from the login screen, moves the chain along.
    void init() override { Kiv::loginService().loggedIn.addOnce(this, &Pass::onLoggedIn); }

    // With a player already known, the chain goes on without any screen. Otherwise the welcome is
    // shown only to someone who has neither just logged out nor is marked to skip the tutorial.
    void checkLogin() {
        if (Kiv::me()) {
            initializeClient();
            return;
        }
        Shell::get().hideLoading();
        if (StartupManager::hasLoggedOut || ProfileManager::skipTutorial()) {
            Shell::get().displayLoginScreen();
        } else {
            Shell::get().displayWelcome();
        }
    }

private:
    void onLoggedIn() {
        Logger::info("Login Success");
        initializeClient();
    }

    void initializeClient() {
        // The handlers are attached before the request goes out. `sendClientInit` is separate so
        // that a retry sends the request again without attaching these handlers a second time.
        Kiv::initialize().onSuccess(this, &Pass::onInitialized).onError([] { Logger::error("onAuthenticateError"); });
        sendClientInit();
    }

    void sendClientInit() {
        Kiv::clientInit({}, PushNotificationManager::pushNotificationToken).onError(this, &Pass::onClientInitError);
    }

    void onClientInitError(const Error& error) {
        Logger::error("Client init error", error);
        // An error that comes when the initialization is already complete is only logged: the
        // chain has moved on, and a retry alert would interrupt the game for nothing.
        if (!Kiv::initialize().isComplete()) offerRetry("alert_error_connecting", &Pass::sendClientInit);
    }

    // Can be reached more than once in a pass, since both the login signal and the delayed check
    // call `initializeClient`. The flag lets the first arrival do the set-up and turns the others
    // away, so the profile and friends are not loaded twice.
    void onInitialized() {
        // A new Facebook login in the middle of the game comes here too.
        if (std::exchange(initialized, true)) return;
        Logger::info("Client init Success");
        Shell::get().displayLoading();
        DateTimeUtils::init();
        ProfileManager::initProfile();
        UpgradesManager::init();
        FacebookManager::init();
        loadFriends();
    }

    void loadFriends() {
        FriendsManager::initFriends().onSuccess(this, &Pass::onFriendsLoaded).onError(this, &Pass::onFriendsError);
    }

    void onFriendsError(const Error& error) {
        Logger::error("Load friends error", error);
        // No retry would ever succeed, and the settings cannot be reached from here.
        if (FacebookManager::isRefusedToken(error)) {
            // The logout starts a new pass from the login check, which replaces this one, so
            // nothing here may continue the chain afterwards.
            GameManager::logout();
            Shell::get().showAlert({.title = L("alert_oops"), .message = L("alert_session_expired")});
            return;
        }
        offerRetry("alert_error_loading_friends", &Pass::loadFriends);
    }

    void onFriendsLoaded() {
        Logger::info("Friends Success");
        loadSave();
    }

    void loadSave() { SaveManager::init().onSuccess(this, &Pass::enterHome).onError(this, &Pass::onSaveError); }

    void onSaveError(const Error& error) {
        Logger::error("Load save error", error);
        // Repeating the load alone cannot help while the game server is unknown, so in this case
        // the retry goes back one step and asks for it first.
        const bool hostUnknown = error == KivSdkErrors::NO_APP_HOST;
        offerRetry("alert_error_loading_save", hostUnknown ? &Pass::askForHostAndLoadSave : &Pass::loadSave);
    }

    // Only the client's initialization names the game server.
    void askForHostAndLoadSave() {
        // No error is handled at this point: `loadSave` runs next, and if it fails, `onSaveError`
        // offers the retry again.
        Kiv::clientInit({}, PushNotificationManager::pushNotificationToken).onResult(this, &Pass::loadSave);
    }

    // The step runs when the player presses the button, and not before. As a failing step ends
    // here again, there is no limit on the number of tries.
    void offerRetry(const std::string& messageId, void (Pass::*step)()) {
        Shell::get().showAlert(
            {.title = L("error"), .message = L(messageId), .leftLabel = "Ok", .onLeft = {this, step}});
    }

    // Runs only after the save has been spread into the managers, and relies on it: the
    // notification ids and the music switch that the first two calls may use come from there.
    // Automatic saves also start only now, so that state not yet restored is not sent over the
    // saved game. The signal goes last, when the managers are running and the home screen is up.
    void enterHome() {
        LocalNotificationManager::init();
        SfxManager::init();
        Shell::get().hideLoading();
        SaveManager::start();
        LuckManager::init();
        GameManager::init();
        WondersManager::start();
        GoalsManager::init();
        Shell::get().displayHomeScreen();
        StartupManager::gameSessionReady.dispatch();
    }

    bool initialized = false;
};

// Kept after loading, because `initWithConfig` reads it again on each pass that follows a logout.
Json config;
// The one pass in progress. Assigning a new one releases this hold on the old.
Ptr<Pass> pass;

Ptr<KivANEManager> makePorts() {
    auto ports = make<KivANEManager>();
    ports->setDeviceIDProvider(make<DeviceIdProvider>());
    ports->setDeviceUtil(make<MobileDeviceUtil>());
    ports->setDeviceCapabilities(make<MobileDeviceCapabilities>());
    ports->setNetworkInfo(make<NetworkInfo>());
    const auto facebook = make<FacebookMobile>();
    // Done before the port is handed over, so the SDK receives a Facebook port that already knows
    // its application.
    facebook->initFacebook(AppConstants::FACEBOOK_APP_ID());
    ports->setFacebook(facebook);
    return ports;
}

void localize() {
    Logger::info("Kiv Config Success");
    // The listener is added before `LocalizationManager::init` is called, so the signal is not
    // missed even if it fires during that call. Being added for one call, it loads the
    // configuration once.
    LocalizationManager::ready.addOnce([] {
        Logger::info("Localization Manager Success");
        StartupManager::loadConfig();
    });
    LocalizationManager::init();
}

// Runs once for each pass, not once for each launch, so the `init` of each manager here must bear
// being called again. The wonders and the challenges are both set up from the same "wonders"
// section.
void initManagers() {
    VariationsManager::init(config["variations"], config["variations_details"], config["rarity"]);
    GiftsManager::init(config["gifts"]);
    LevelsManager::init(config["levels"]);
    FriendsManager::init();
    FriendBotsManager::init();
    ProfileManager::init();
    WondersManager::init(config["wonders"]);
    ChallengesManager::init(config["wonders"]);
    TrackingManager::init();
    PushNotificationManager::init();
}

}  // namespace

void StartupManager::init() {
    Shell::get().displayLoading();
    BackgroundManager::init();
    // The pointer is not kept here; `StorageManager` reaches the object through
    // `MobileStorageManager::instance`.
    make<MobileStorageManager>();
    Kiv::config("ZindyKiv", AppConstants::CLIENT_TYPE(), host().device().appVersion, AppConstants::ENVIRONMENT(),
                makePorts())
        .onSuccess(localize);
}

Future<> StartupManager::loadConfig() {
    return ConfigManager::init().onSuccess([](const Json& loaded) {
        Logger::info("Load Config Success");
        // Must be stored before `initWithConfig`, which hands its sections to the managers.
        config = loaded;
        initWithConfig();
    });
}

void StartupManager::initWithConfig(bool afterLogout) {
    // Set ahead of `checkLogin`, which reads it to choose between the login screen and the
    // welcome.
    hasLoggedOut = afterLogout;
    initManagers();
    Kiv::loginService().getPotentialAccounts();
    pass = make<Pass>();
    if (afterLogout) {
        pass->checkLogin();
    } else {
        // At launch the check waits 2 seconds, which leaves time for a login to be announced
        // first; after a logout the login screen should appear at once. The timer is bound to this
        // pass, not to whichever is current when it fires.
        loop().after(LOGIN_CHECK_DELAY, {pass, &Pass::checkLogin});
    }
}

}  // namespace logic
