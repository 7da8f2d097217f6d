/*
 * Keeps all that `config` sets up in one optional Instance, which most accessors reach through
 * `instance()` and which makes them throw until then. `config` builds the services, then looks for
 * a player in the loaded store or in the player file. Both ways end in `finishConfiguration`,
 * which completes `configured`. The `initialize` future completes separately: at once for a player
 * from the store, else through `clientInit`. Accessors that go straight to a service's own
 * singleton need no Instance.
 */
#include "kivsdk/Kiv.h"

#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelDatabaseService.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/ClientService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/FacebookService.h"
#include "kivsdk/services/GroupService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/MultiplayerGameService.h"
#include "kivsdk/services/NotificationService.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/TrackingService.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/services/models/KivAccount.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/StorageManager.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {
namespace {

// Messages are read page by page, when a chat asks for them.
constexpr auto MESSAGE_TABLE = "table_Message";

struct Instance {
    std::string appId;
    std::string clientType;
    std::string clientVersion;
    std::string environment;
    Callback<Error> genericErrorHandler;
    Ptr<KivANEManager> aneManager;
    bool chatSync = false;

    KivTools tools;
    KivPasswordUtil passwordUtil;
    KivUtils utils;
    Ptr<AccountService> accountService;
    Ptr<UserService> userService;
    Ptr<FacebookService> facebookService;
    Ptr<NotificationService> notificationService;

    std::string meID;
    // Completed once, with the player or null, and kept through a logout, unlike `initialize`,
    // which `reset` replaces.
    TriggerFuture<Ptr<KivMe>> configured;
    TriggerFuture<> initialize;
    Signal<Json> dataLoaded;
};

// Filled by `config` and never emptied, not even by `reset`, so references to its members stay
// valid.
std::optional<Instance> single;
// Outside the Instance, so that it works before `config`. It starts as true, so the first change
// that listeners hear of is a loss of the connection.
bool connected = true;

Instance& instance() {
    if (!single) throw std::logic_error("call .config before using any services.");
    return *single;
}

// In this order: a service may use the ones before it as it starts.
void buildServices(Instance& sdk) {
    LoginService& login = LoginService::instance();
    TrackingService& tracking = TrackingService::instance().sdkConfig(sdk.appId, sdk.configured, login, Kiv::store());
    sdk.accountService = make<AccountService>(tracking);
    sdk.userService = make<UserService>();
    DuoService::instance();
    GroupService::instance();
    // Needs the manager, which `config` therefore stores before it builds the services.
    sdk.facebookService = make<FacebookService>(sdk.aneManager->facebook());
    sdk.notificationService = make<NotificationService>();
}

void finishConfiguration(const Ptr<KivMe>& player) {
    // Set before the future completes, so that its callbacks already find the player through
    // `Kiv::me()`. Without a player the id stays empty, and the future completes with null.
    if (player) Kiv::setMeID(player->id());
    instance().configured.complete(player);
}

// Leaves `initialize` pending even when the file holds a player: that one still needs a
// `clientInit`.
void configureFromPlayerFile() {
    finishConfiguration(Kiv::accountService().loadMeData());
}

void configureFromLoadedStore() {
    if (const auto players = Kiv::store().getModelsOfType<KivMe>(); !players.empty()) {
        // Taken first, since a callback of the configuration may log out, and the next player is not ready yet.
        const TriggerFuture<> initialize = instance().initialize;
        // `configured` completes before `initialize`, so those who wait for both hear of the
        // player first.
        finishConfiguration(players.front());
        initialize.complete();
        return;
    }
    // Without a player the other loaded models are of no use, so the store, the signals queued for
    // them and the database are emptied. The player file is read only after the database purge has
    // answered.
    Kiv::store().purgeStore();
    Kiv::signalQueue().purgeSignalDispatchQueue();
    LocalDatabase::purgeDatabase().onResult(configureFromPlayerFile);
}

}  // namespace

Future<Ptr<KivMe>> Kiv::config(const std::string& appId, const std::string& clientType,
                               const std::string& clientVersion, const std::string& environment,
                               Ptr<KivANEManager> aneManager, Callback<Error> genericErrorHandler, bool chatSync,
                               bool loadLocal) {
    // Also throws after a `reset`, which keeps the Instance. Both checks stand before `emplace`,
    // so a call that they refuse leaves nothing behind.
    if (single) throw std::logic_error("Kiv should be accessed only in a static way.");
    if (!aneManager) throw std::invalid_argument("Kiv.config needs a KivANEManager");
    // In place before the services are built, since they may call accessors of this class that
    // need it.
    Instance& sdk = single.emplace();
    sdk.appId = appId;
    sdk.clientType = clientType;
    sdk.clientVersion = clientVersion;
    sdk.environment = environment;
    sdk.aneManager = std::move(aneManager);
    buildServices(sdk);
    // This and `chatSync` follow the services, which therefore see an empty handler and false
    // while they are being built.
    sdk.genericErrorHandler = std::move(genericErrorHandler);
    sdk.chatSync = chatSync;

    if (loadLocal) {
        // The message table is named to leave it out of the load.
        ModelDatabaseService::loadModelsFromDatabase({MESSAGE_TABLE}).onResult(configureFromLoadedStore);
    } else {
        configureFromPlayerFile();
    }
    // Signals wait in the queue until the configuration is complete, so their handlers can rely on
    // `me()` giving its final answer, a player or null.
    return sdk.configured.onSuccess([] { signalQueue().releaseSignalDispatchQueue(); });
}

bool Kiv::hasInstance() {
    return single.has_value();
}

Future<Ptr<KivMe>> Kiv::configured() {
    // Answers a failed future instead of throwing, so callers can ask at any time.
    return single ? single->configured : Future<Ptr<KivMe>>::failed();
}

Future<> Kiv::clientInit(const std::vector<std::string>& fields, const std::string& pushToken) {
    // Looks up `initialize` when the answer arrives, not when the request starts. After a `reset`
    // in between, it is the new future that completes. A failed request leaves it pending.
    return client().clientInit(fields, pushToken).onSuccess([] { instance().initialize.complete(); });
}

Future<> Kiv::initialize() {
    return instance().initialize;
}

// Removes the player but keeps the configuration and the services, so the next login needs no
// `config`. The id stays too, but `me()` finds nothing under it in the emptied store. The database
// purge is started and not waited for.
void Kiv::reset() {
    Instance& sdk = instance();
    store().purgeStore();
    LocalDatabase::purgeDatabase();
    sdk.accountService->purgeMeData();
    // A new future takes the old one's place, so whoever asks from now on waits for the next
    // `clientInit`.
    sdk.initialize = {};
}

Future<> Kiv::init(const std::vector<std::string>&, const std::string&) {
    return Future<>::failed();
}

Future<> Kiv::deviceLogin(const std::string& pushToken) {
    return notifications().setPushToken(pushToken);
}

void Kiv::setRefresh(bool enabled) {
    client().setClientRefresh(enabled);
}

Ptr<KivMe> Kiv::me() {
    // Looked up on each call, so the answer follows what the store holds now.
    return store().getModel<KivMe>(instance().meID);
}

void Kiv::setMeID(const std::string& id) {
    instance().meID = id;
}

std::string Kiv::authToken() {
    // The check comes first because `me()` throws before `config`.
    const auto player = single ? me() : nullptr;
    return player && player->account() ? player->account()->authToken() : "";
}

Ptr<KivApp> Kiv::app() {
    return store().getModel<KivApp>(appId());
}

bool Kiv::isConnected() {
    return connected;
}

void Kiv::setIsConnected(bool value) {
    // The new value is stored before the signal goes out, so a listener that calls `isConnected`
    // sees it. Setting the same value again sends nothing.
    if (std::exchange(connected, value) != value) onConnectionStatusChange.dispatch(value);
}

std::string Kiv::clientVersion() {
    return single ? single->clientVersion : "";
}

std::string Kiv::environment() {
    return single ? single->environment : "";
}

IStorageManager& Kiv::storage() {
    // The answer changes with `config`, from the default storage to the manager's, so a reference
    // taken before it should not be kept.
    return single ? anes().storage() : StorageManager::instance();
}

LoginService& Kiv::loginService() {
    // Called only to throw before `config`; the service itself does not come from the Instance.
    instance();
    return LoginService::instance();
}

Signal<Json>& Kiv::dataLoaded() {
    return instance().dataLoaded;
}

const std::string& Kiv::appId() {
    return instance().appId;
}

const std::string& Kiv::clientType() {
    return instance().clientType;
}

bool Kiv::chatSync() {
    return instance().chatSync;
}

const Callback<Error>& Kiv::genericErrorHandler() {
    return instance().genericErrorHandler;
}

KivANEManager& Kiv::anes() {
    return *instance().aneManager;
}

KivTools& Kiv::tools() {
    return instance().tools;
}

KivPasswordUtil& Kiv::passwordUtils() {
    return instance().passwordUtil;
}

KivUtils& Kiv::utils() {
    return instance().utils;
}

AccountService& Kiv::accountService() {
    return *instance().accountService;
}

UserService& Kiv::userService() {
    return *instance().userService;
}

FacebookService& Kiv::facebookService() {
    return *instance().facebookService;
}

NotificationService& Kiv::notifications() {
    return *instance().notificationService;
}

Store& Kiv::store() {
    return Store::instance();
}

KivSignalQueue& Kiv::signalQueue() {
    return KivSignalQueue::instance();
}

AppService& Kiv::appService() {
    return AppService::instance();
}

DuoService& Kiv::duoService() {
    return DuoService::instance();
}

GroupService& Kiv::groupService() {
    return GroupService::instance();
}

ChatService& Kiv::chatService() {
    return ChatService::instance();
}

MultiplayerGameService& Kiv::multiplayerGameService() {
    return MultiplayerGameService::instance();
}

ClientService& Kiv::client() {
    return ClientService::instance();
}

TrackingService& Kiv::tracking() {
    return TrackingService::instance();
}

RealTimeService& Kiv::realTime() {
    return RealTimeService::instance();
}

// Builds the model from its type and the id, then writes the other keys one by one. Null when the
// type creates none.
Ptr<KivModel> Kiv::createUnmanagedModel(const ModelType& type, const Json& data) {
    const auto model = type.create(toText(member(data, "id")));
    if (!model) return nullptr;
    for (const auto& [key, value] : asObject(data).items()) {
        const ModelField* field = type.field(key);
        // The id was used at creation, so it passes without a warning. A key with no field, or
        // whose field refuses the value, is logged and skipped, and the rest still apply: {"id":
        // "7", "foo": 1} for a type without `foo` gives model 7 and one warning.
        if (key == "id" || (field && field->write(*model, value))) continue;
        KivLogger::warn("property " + key + " is not accessible or does not exist");
    }
    return model;
}

}  // namespace kivsdk
