#pragma once

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "kivsdk/anes/interfaces/IDeviceIdProvider.h"
#include "kivsdk/anes/interfaces/IDeviceUtil.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/anes/interfaces/INetworkInfo.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivMe.h"
#include "support/Runtime.h"
#include "support/kivsdk/Outcome.h"

namespace test {

using namespace kivsdk;

// The facade without any server behind it: each test scripts the answers that it needs.
class BareSdk : public RuntimeTest {
public:
    struct DeviceState {
        bool connected = true;
        std::string id = "device";
        std::string vendorId;
        std::string advertisingId;
    };

    template <class T>
    Outcome<T> await(const Future<T>& future) {
        EXPECT_TRUE(runUntil([&] { return future.isComplete(); }));
        return Outcome(future);
    }

    Future<Ptr<KivMe>> startConfiguring(Callback<Error> errorHandler = {}) {
        const auto anes = make<KivANEManager>(KivANEManager::Ports{.deviceUtil = make<Model>(),
                                                                   .networkInfo = make<Network>(ports),
                                                                   .deviceIDProvider = make<Ids>(ports),
                                                                   .deviceCapabilities = make<Capabilities>(),
                                                                   .facebook = make<NoFacebook>()});
        return Kiv::config("ZindyKiv", "free_test", "1.2", Kiv::ENVIRONMENT_TEST, anes, std::move(errorHandler));
    }
    Outcome<Ptr<KivMe>> configure() { return await(startConfiguring()); }

    static Ptr<KivApp> addApp(const std::string& id, const std::string& host) {
        const auto app = Kiv::store().getOrAddModel<KivApp>(id);
        app->changeProperty(&KivApp::_host, host);
        return Kiv::store().updateModel(app);
    }
    // A player whose token is "mine", and whose game server is game.test.
    static void logIn() {
        Kiv::setMeID(Kiv::accountService().processMeData({{"userId", "1"}, {"authToken", "mine"}})->id());
        addApp("ZindyKiv", "game.test");
    }

    const Ptr<DeviceState> ports = std::make_shared<DeviceState>();

private:
    struct Model : IDeviceUtil {
        std::string getDeviceModel() override { return "Model"; }
    };
    struct Capabilities : IDeviceCapabilities {
        bool canOpenURL(Text) override { return false; }
        std::string getOSVersion() override { return "19"; }
    };
    struct NoFacebook : IFacebook {
        void loginWithFacebook(Callback<>, Callback<>, Callback<std::string>) override {}
        void pairWithFacebook(Callback<>, Callback<>, Callback<std::string>) override {}
        void logout() override {}
        std::string getAccessToken() override { return {}; }
        void getMyUserInfo(Callback<Json>, const Texts&) override {}
        void getUserInfo(Text, Callback<Json>, const Texts&) override {}
        void inviteFriends(Text, const Texts&, Callback<Json>, const Json&) override {}
        void postOGAction(Text, Text, const Json&, Text) override {}
    };
    struct Network : INetworkInfo {
        explicit Network(Ptr<DeviceState> state) : state(std::move(state)) {}
        bool isConnected() override { return state->connected; }
        bool isOnWifi() override { return false; }
        Ptr<DeviceState> state;
    };
    struct Ids : IDeviceIdProvider {
        explicit Ids(Ptr<DeviceState> state) : state(std::move(state)) {}
        Future<> initialize() override { return Future<>::completed(); }
        std::string getID() override { return state->id; }
        std::string getIDFV() override { return state->vendorId; }
        std::string getIDFA() override { return state->advertisingId; }
        Ptr<DeviceState> state;
    };
};

}  // namespace test
