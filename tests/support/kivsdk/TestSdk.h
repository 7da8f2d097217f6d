#pragma once

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "support/Runtime.h"
#include "support/kivsdk/FakePorts.h"
#include "support/kivsdk/Outcome.h"

namespace test {

// JSON written as text. Throws when it is malformed.
Json json(std::string_view text);

// One launch of the SDK, on fake ports. Its servers are a `StandIn`, or the answers that the test scripts.
class TestSdk : public Runtime {
public:
    struct DeviceState {
        bool connected = true;
        std::string id = "device";
        std::string vendorId;
        std::string advertisingId;
    };

    TestSdk();

    // Runs frames until the future has a result.
    template <class T>
    Outcome<T> await(const Future<T>& future) {
        EXPECT_TRUE(runUntil([&] { return future.isComplete(); }));
        return Outcome(future);
    }
    // Lets the requests and database statements under way end.
    void settle() { runFrames(10); }

    Future<Ptr<KivMe>> startConfiguring(Callback<Error> errorHandler = {});
    Outcome<Ptr<KivMe>> configure() { return await(startConfiguring()); }
    // Against scripted answers: configures, logs in as "me" and initializes, with the game server at game.test.
    void startAsScriptedPlayer();
    // A client initialization that is answered with this text.
    void initializeWith(const std::string& answer);

    // A form variable of the latest request whose address contains `urlPart`; "(none)" when it has none.
    std::string lastSent(const std::string& urlPart, const std::string& variable) const;
    size_t countSent(const std::string& urlPart) const { return network->sent(urlPart).size(); }

    const Ptr<DeviceState> ports = std::make_shared<DeviceState>();
    const Ptr<FakeFacebook> facebook = make<FakeFacebook>();
    const Ptr<KivANEManager> anes = make<KivANEManager>();
    bool chatSync = false;
};

// The fixture of tests that begin with the scripted player logged in.
class ScriptedPlayerTest : public testing::Test, public TestSdk {
protected:
    void SetUp() override { startAsScriptedPlayer(); }
};

}  // namespace test
