#pragma once

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class AccountService;
class AppService;
class ChatService;
class ClientService;
class DuoService;
class FacebookService;
class GroupService;
class IStorageManager;
class KivANEManager;
class KivApp;
class KivMe;
class KivModel;
class KivSignalQueue;
class KivTools;
class LoginService;
class ModelType;
class MultiplayerGameService;
class NotificationService;
class RealTimeService;
class Store;
class TrackingService;
class UserService;
struct KivPasswordUtil;
struct KivUtils;

// The facade of the SDK. Include the header of the service that you call. Unless its comment says otherwise, a
// member throws before `config`.
class Kiv {
public:
    static constexpr auto ENVIRONMENT_DEV = "dev";
    static constexpr auto ENVIRONMENT_TEST = "test";
    static constexpr auto ENVIRONMENT_STAGE = "stage";
    static constexpr auto ENVIRONMENT_PROD = "prod";

    // Builds the services and restores the player: from the local database with `loadLocal`, else from the player
    // file. Always succeeds, with the player or with null. Once for each process.
    static Future<Ptr<KivMe>> config(const std::string& appId, const std::string& clientType,
                                     const std::string& clientVersion, const std::string& environment,
                                     Ptr<KivANEManager> aneManager, Callback<Error> genericErrorHandler = {},
                                     bool chatSync = false, bool loadLocal = true);
    // Whether `config` has been called.
    static bool hasInstance();
    // The future of `config`; a failed one before it.
    static Future<Ptr<KivMe>> configured();
    // Fetches the named data from the backend, then completes `initialize`. An empty push token is none.
    static Future<> clientInit(const std::vector<std::string>& fields, const std::string& pushToken = {});
    // Succeeds when the player is ready for the game: at once for one that the database restored, else with the first
    // `clientInit` since the configuration or the last logout.
    static Future<> initialize();
    // At logout: empties the store, deletes the database and the player file, and makes `initialize` pending again.
    static void reset();
    // Always fails: `clientInit` has taken its place.
    static Future<> init(const std::vector<std::string>& fields, const std::string& pushToken = {});
    static Future<> deviceLogin(const std::string& pushToken);
    static void setRefresh(bool enabled);
    // Each answer to an initialization or a refresh.
    static Signal<Json>& dataLoaded();

    // The logged-in player, or null.
    static Ptr<KivMe> me();
    static void setMeID(const std::string& id);
    // Empty when nobody is logged in, and before `config`.
    static std::string authToken();
    // The record of the configured app, or null.
    static Ptr<KivApp> app();

    // Whether the last request that could tell found a network. These work before `config`.
    static bool isConnected();
    static void setIsConnected(bool value);
    static inline Signal<bool> onConnectionStatusChange;

    static const std::string& appId();
    static const std::string& clientType();
    // These two are empty before `config`.
    static std::string clientVersion();
    static std::string environment();
    // Whether chat messages are kept in the local database.
    static bool chatSync();
    static const Callback<Error>& genericErrorHandler();

    static KivANEManager& anes();
    static KivTools& tools();
    static KivPasswordUtil& passwordUtils();
    static KivUtils& utils();
    static LoginService& loginService();
    static AccountService& accountService();
    static UserService& userService();
    static FacebookService& facebookService();
    static NotificationService& notifications();

    // The rest works before `config`.

    static IStorageManager& storage();
    static Store& store();
    static KivSignalQueue& signalQueue();
    static AppService& appService();
    static DuoService& duoService();
    static GroupService& groupService();
    static ChatService& chatService();
    static MultiplayerGameService& multiplayerGameService();
    static ClientService& client();
    static TrackingService& tracking();
    static RealTimeService& realTime();

    // A model that the store does not hold, with the "id" of `data` and a field for each of its other keys.
    static Ptr<KivModel> createUnmanagedModel(const ModelType& type, const Json& data);
    template <class T>
    static Ptr<T> createUnmanagedModel(const Json& data) {
        return std::dynamic_pointer_cast<T>(createUnmanagedModel(T::MODEL_TYPE, data));
    }
};

}  // namespace kivsdk
