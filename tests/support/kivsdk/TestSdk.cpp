/*
 * Starts the SDK on a device made of fakes. The constructor fills the extension manager with
 * ports, and the network and id ports share one `DeviceState` with the test. A start then
 * configures, logs in and initializes in that order, each step awaited by running frames, with the
 * answers scripted before the requests that need them.
 */
#include "support/kivsdk/TestSdk.h"

#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "kivsdk/anes/interfaces/IDeviceIdProvider.h"
#include "kivsdk/anes/interfaces/IDeviceUtil.h"
#include "kivsdk/anes/interfaces/INetworkInfo.h"
#include "kivsdk/services/LoginService.h"

namespace test {
namespace {

using State = Ptr<TestSdk::DeviceState>;

struct Model : IDeviceUtil {
    std::string getDeviceModel() override { return "Model"; }
};

// Only addresses that begin with "installed:" can be opened, so a test picks the outcome by the
// address it uses.
struct Capabilities : IDeviceCapabilities {
    bool canOpenURL(Text url) override { return url.starts_with("installed:"); }
    std::string getOSVersion() override { return "19"; }
};

// Reads the shared state at each call, so a test can cut the connection in the middle of a run.
struct Network : INetworkInfo {
    explicit Network(State state) : state(std::move(state)) {}
    bool isConnected() override { return state->connected; }
    bool isOnWifi() override { return false; }
    State state;
};

// The ids are also read from the shared state at each call. Initialization is complete at once and
// needs no frame.
struct Ids : IDeviceIdProvider {
    explicit Ids(State state) : state(std::move(state)) {}
    Future<> initialize() override { return Future<>::completed(); }
    std::string getID() override { return state->id; }
    std::string getIDFV() override { return state->vendorId; }
    std::string getIDFA() override { return state->advertisingId; }
    State state;
};

}  // namespace

Json json(std::string_view text) {
    return parseJson(text).value();
}

TestSdk::TestSdk() {
    anes->setDeviceUtil(make<Model>());
    anes->setDeviceCapabilities(make<Capabilities>());
    anes->setNetworkInfo(make<Network>(ports));
    anes->setDeviceIDProvider(make<Ids>(ports));
    anes->setFacebook(facebook);
}

Future<Ptr<KivMe>> TestSdk::startConfiguring(Callback<Error> errorHandler) {
    // `chatSync` is read here, so a test must set it before it configures.
    return Kiv::config("ZindyKiv", "free_test", "1.2", Kiv::ENVIRONMENT_TEST, anes, std::move(errorHandler), chatSync);
}

void TestSdk::startAsScriptedPlayer() {
    // Answers each request that no script matches with an empty object and status 200, so that it
    // does not fail as unreachable.
    network->server = [](const HttpMessage&) { return Answer{"{}"}; };
    network->script("/authenticate", R"({"userId": "me", "authToken": "my-token", "username": "ann"})");
    // A failed assertion leaves this function at once, and the later steps do not run on a
    // half-started SDK.
    ASSERT_TRUE(configure().succeeded());
    ASSERT_TRUE(await(Kiv::loginService().logInWithEmailToken("e-mail-token")).succeeded());
    initializeWith(R"({"app": {"ZindyKiv": {"host": "game.test"}}})");
}

void TestSdk::initializeWith(const std::string& answer) {
    // The latest matching script wins, so a second call replaces the answer of the first.
    network->script("/client/init", answer);
    ASSERT_TRUE(await(Kiv::clientInit({})).succeeded());
}

std::string TestSdk::lastSent(const std::string& urlPart, const std::string& variable) const {
    const auto sent = network->sent(urlPart);
    // "(not sent)" means that no recorded request matched, while "(none)" means that the latest
    // match lacks the variable. Both depend on the transport's `recording` being on.
    return sent.empty() ? "(not sent)" : TestTransport::variable(sent.back(), variable).value_or("(none)");
}

}  // namespace test
