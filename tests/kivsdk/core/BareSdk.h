#pragma once

#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/models/KivApp.h"
#include "support/kivsdk/TestSdk.h"

namespace test {

// The facade without any server behind it: each test scripts the answers that it needs.
class BareSdk : public testing::Test, public TestSdk {
public:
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
};

}  // namespace test
