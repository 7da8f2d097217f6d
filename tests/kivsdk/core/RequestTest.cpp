/*
 * Tests the server calls against a scripted network: a test sets the answers and faults for an
 * address, makes calls, and checks both the outcomes and what was sent. The AnyRequest tests run
 * once for each kind of call to a full address. The others cover tokens and backends, waiting for
 * the configuration, purging, shared calls and custom models. Delays and time-outs run on a test
 * clock, so a case of several seconds can be checked to the frame.
 */
#include <gmock/gmock.h>

#include "BareSdk.h"
#include "Pets.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/server/ServerRequest.h"

namespace test {
namespace {

using testing::ElementsAre;
using Requests = BareSdk;

constexpr auto ADDRESS = "https://plain.test/x";

// The two kinds of call to a full address, which treat the network alike.
struct Caller {
    // Also the suffix of the test names, so it must be a valid part of an identifier.
    const char* name;
    Future<Json> (*call)(const std::string& url, const Json& data, const std::string& method, Millis timeout);
};

class AnyRequest : public BareSdk, public testing::WithParamInterface<Caller> {
protected:
    // Configuring comes first because a ServerRequest, even to a full address, waits while the
    // configuration is running.
    void SetUp() override { configure(); }
    Future<Json> call(Millis timeout = 0ms) { return GetParam().call(ADDRESS, {}, "POST", timeout); }
};

Future<Json> callAsJsonRequest(const std::string& url, const Json& data, const std::string& method, Millis timeout) {
    return KivJSONRequest::call(url, data, method, timeout);
}

Future<Json> callAsServerRequest(const std::string& url, const Json& data, const std::string& method, Millis timeout) {
    // The null app keeps the parameters in line with Caller; these calls name their full address
    // and need no host.
    return ServerRequest::call(url, data, nullptr, method, timeout);
}

INSTANTIATE_TEST_SUITE_P(Each, AnyRequest,
                         testing::Values(Caller{"Json", callAsJsonRequest}, Caller{"Shared", callAsServerRequest}),
                         [](const auto& info) { return info.param.name; });

TEST_P(AnyRequest, SendsAFormAndReadsTheAnswerWhateverItsStatusOrPieces) {
    network->script(ADDRESS, [](const HttpMessage&) { return Answer{R"({"name":"Zoé 🦊"})", 500}; });
    // Pieces of one byte cut through the multi-byte characters of the answer, so it can be decoded
    // correctly only when joined again.
    network->inject(ADDRESS, {.chunkSize = 1});
    // One value of each JSON kind: 5.0 is sent as "5", null is left out, and lists and objects go
    // as JSON text.
    const Json data = Json::parse(R"({"a":"x y","b":5.0,"c":true,"d":null,"e":[1,2],"f":{"g":1}})");

    EXPECT_EQ(await(GetParam().call(ADDRESS, data, "POST", 0ms)).value(), Json({{"name", "Zoé 🦊"}}));

    EXPECT_EQ(decodeForm(network->sent(ADDRESS).at(0).body),
              (FormVariables{{"a", "x y"}, {"b", "5"}, {"c", "true"}, {"e", "[1,2]"}, {"f", R"({"g":1})"}}));
}

TEST_P(AnyRequest, IsSentASecondTimeOnlyWhenThatMayHelp) {
    struct Case {
        const char* body;
        Fault fault;
        int times;
        size_t sends;
        const char* code;
    };
    // One unreachable send is repeated and succeeds, but with three faults the second send fails
    // too and no third follows. An answer that breaks off after 3 bytes has begun to arrive, so
    // the call is not repeated. The fourth body has 19 characters and loses its last one; it is
    // asked for again because the part that arrived names UnexpectedError.
    const Case cases[] = {
        {"{}", {.unreachable = true}, 1, 2, "(succeeded)"},
        {"{}", {.unreachable = true}, 3, 2, "ioError"},
        {R"({"a":1})", {.breakAfter = 3}, 1, 1, "ioError"},
        {R"(["UnexpectedError"])", {.breakAfter = 18}, 1, 2, "(succeeded)"},
        {"", {}, 1, 1, ""},
    };
    for (const Case& each : cases) {
        // The list of sends grows over the cases, so the check uses the difference.
        const size_t before = network->sent(ADDRESS).size();
        // The second case uses two of its three faults; without healing, the third would hit the
        // next case.
        network->heal();
        network->script(ADDRESS, each.body);
        network->inject(ADDRESS, each.fault, each.times);
        const auto outcome = await(call());
        EXPECT_EQ(outcome.code(), each.code) << each.body;
        EXPECT_TRUE(outcome.succeeded() || outcome.error().serverError());
        EXPECT_EQ(network->sent(ADDRESS).size() - before, each.sends) << each.body;
    }
}

TEST_P(AnyRequest, KeepsTheConnectionFlag) {
    std::vector<bool> changes;
    Kiv::onConnectionStatusChange.add(unowned, [&](bool connected) { changes.push_back(connected); });
    // Nothing is scripted, so the calls fail, and the port's state decides the code. Each call is
    // sent once, without the second try that an unreachable server gets.
    ports->connected = false;
    EXPECT_EQ(await(call()).code(), "NOT_CONNECTED_ERROR");
    await(call());
    EXPECT_EQ(network->sent(ADDRESS).size(), 2);

    // A real answer sets the flag to true although the port still says otherwise. The second
    // failure above did not repeat the false.
    network->script(ADDRESS, "{}");
    await(call());
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_P(AnyRequest, ItsTimeOutCoversTheSecondSend) {
    network->script(ADDRESS, "{}");
    // The first send fails at 3 s and the second would answer at 6 s. One limit of 5 s covers
    // both, so the call is still pending at 4980 ms and times out 20 ms later.
    network->inject(ADDRESS, {.delay = 3s, .unreachable = true}, 1);
    network->inject(ADDRESS, {.delay = 3s}, 1);
    const Outcome late(call(5s));
    advance(4980ms);
    EXPECT_TRUE(late.pending());
    advance(20ms);
    EXPECT_EQ(late.code(), "REQUEST_TIMEOUT");

    // Clearing the log leaves only lines of the next call. Its time-out must end with its success
    // and not be logged during the 10 s that follow.
    device->logLines.clear();
    EXPECT_TRUE(await(call(5s)).succeeded());
    advance(10s);
    EXPECT_FALSE(device->logged("REQUEST_TIMEOUT"));
}

TEST_P(AnyRequest, LogsNoCredential) {
    network->script(ADDRESS, R"({"authToken":"SECRET","paging":{"next":"https://x?access_token=SECRET"}})");
    // Three faults over two rounds: the first round fails on both sends, the second fails once and
    // then gets the answer. So failures and an answer both pass through the log.
    network->inject(ADDRESS, {.unreachable = true}, 3);
    const Json data = {{"token", "SECRET"}, {"code", "SECRET"}, {"shown", "visible"}};
    for (int round = 0; round < 2; ++round) {
        await(GetParam().call(std::string(ADDRESS) + "?access_token=SECRET", data, "GET", 0ms));
    }
    EXPECT_TRUE(device->logged("visible"));
    EXPECT_FALSE(device->logged("SECRET"));
}

TEST_F(Requests, AnAnswerCanBeHeldBackWhileProgressIsReported) {
    network->script(ADDRESS, "text");
    network->inject(ADDRESS, {.chunkSize = 2});
    const auto request = make<KivURLRequest>(ADDRESS, FormVariables(), "GET", 0ms);
    std::vector<double> progress;
    // The listener must be added before send, or it could miss the first pieces.
    request->onProgress.add(unowned, [&](double value) { progress.push_back(value); });
    request->setResponseDelay(1s);
    request->send();
    const Outcome outcome{Future<std::string>(request)};

    advance(980ms);
    // Four characters in pieces of two give 0.5 and 1. Progress is thus complete while the 1 s
    // delay still holds back the result.
    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    EXPECT_TRUE(outcome.pending());
    advance(20ms);
    EXPECT_EQ(outcome.value(), "text");
}

TEST_F(Requests, TheEnvelopeCarriesTheRightTokenToTheRightServer) {
    configure();
    // Configuring alone sets no game host; logIn provides it, and the same call then goes to
    // game.test.
    EXPECT_EQ(Outcome(KivServerRequest::call("/a")).code(), "Tried to make a server request before app.host was set");
    EXPECT_TRUE(Outcome(ServerRequest::call("/a", {}, addApp("Hostless", ""))).failed());
    logIn();
    const auto other = addApp("Other", "other.test");
    network->script("/api/a", "{}");

    await(KivSDKRequest::call("/a", {{"n", 1}}));
    await(KivServerRequest::call("/a"));
    // An app without a token of its own is sent none, so the player's token does not reach a
    // foreign server. Once the app has a token, that one is sent.
    await(KivServerRequest::call("/a", {}, other));
    other->_authToken = "its";
    await(ServerRequest::call("/a", {}, other));
    await(ServerRequest::sdkCall("/a"));

    std::vector<std::string> sent;
    for (const HttpMessage& message : network->sent("/api/a")) sent.push_back(message.url + " " + message.body);
    const std::string versions = "clientVersion=1.2&apiVersion=1.4.0";
    EXPECT_THAT(
        sent, ElementsAre("https://sdk.test/api/a n=1&authToken=mine&" + versions,
                          "https://game.test/api/a authToken=mine&" + versions, "https://other.test/api/a " + versions,
                          "https://other.test/api/a authToken=its&" + versions,
                          "https://sdk.test/api/a authToken=mine&" + versions));
}

TEST_F(Requests, TheBackendIsChosenByEnvironmentAndCallsWaitForTheConfiguration) {
    device->configured.sdkBackendProd = "https://prod.test";
    device->configured.sdkBackendStage = "https://stage.test";
    KivSDKRequest::preInitEnvironment = "prod";
    KivSDKRequest::preInitVersion = "0.1";
    // Before the configuration starts, a call goes out at once with the environment and version
    // set above.
    KivSDKRequest::call("/early");
    EXPECT_EQ(TestTransport::variable(network->sent("https://prod.test/api/early").at(0), "clientVersion"), "0.1");

    const auto configured = startConfiguring();
    // The change still counts although configuring has begun: the waiting call goes to the stage
    // backend once the configuration is done.
    KivSDKRequest::preInitEnvironment = "stage";
    KivSDKRequest::call("/waiting");
    ServerRequest::call("https://graph.test/waiting");
    EXPECT_EQ(network->sent("/waiting").size(), 0);
    await(configured);
    EXPECT_EQ(network->sent("https://stage.test/api/waiting").size(), 1);
    EXPECT_EQ(network->sent("https://graph.test/waiting").size(), 1);
}

TEST_F(Requests, OnlyAnObjectWithoutATruthyErrorIsASuccess) {
    configure();
    // A false or empty "error" does not make the answer a failure. A list or null is valid JSON
    // but no object, and gives SERVER_ERROR.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"error":"USER_NOT_FOUND"})", "USER_NOT_FOUND"},
        {R"({"error":""})", "(succeeded)"},
        {R"({"error":false})", "(succeeded)"},
        {"[]", "SERVER_ERROR"},
        {"null", "SERVER_ERROR"},
        {"<html>", ""},
    };
    for (const auto& [body, code] : cases) {
        network->script("/api/a", body);
        EXPECT_EQ(await(KivSDKRequest::call("/a")).code(), code) << body;
    }
}

TEST_F(Requests, AnIdStaysOneSegmentOfThePath) {
    configure();
    // The values are percent-encoded, so the slash and question mark in the first add no segment
    // or query. Its braces are not taken for a placeholder either: "b" lands in the second
    // segment.
    KivSDKRequest::call(RequestPath("/user/{}/{}/get", {"../{}?x", "b"}));
    // Two dots have nothing to encode and would climb in the path, so the call is refused before
    // anything is sent.
    EXPECT_EQ(Outcome(KivSDKRequest::call(RequestPath("/user/{}/get", {".."}))).code(), "INVALID_INPUT");
    ASSERT_EQ(network->sent("/user/").size(), 1);
    EXPECT_EQ(network->sent("/user/")[0].url, "https://sdk.test/api/user/..%2F%7B%7D%3Fx/b/get");
}

TEST_F(Requests, APurgeFailsTheAnswersInFlightAndNoLaterOnes) {
    configure();
    network->script("", "{}");
    const Outcome enveloped(KivSDKRequest::call("/a"));
    const Outcome standalone(ServerRequest::call(ADDRESS));
    KivSDKRequest::purgeCalls();
    ServerRequest::purgeCalls();
    // The purge does not settle the calls at once; they fail later, while the following calls are
    // awaited.
    EXPECT_TRUE(enveloped.pending());

    EXPECT_TRUE(await(KivSDKRequest::call("/a").join(ServerRequest::call(ADDRESS))).succeeded());
    EXPECT_EQ(enveloped.code(), "REQUEST_PURGED");
    EXPECT_EQ(standalone.code(), "purged");
}

TEST_F(Requests, IdenticalStandaloneCallsShareOneRequestButNotTheirTimeOuts) {
    configure();
    network->script(ADDRESS, "true");
    network->inject(ADDRESS, {.delay = 2s});
    const auto patient = ServerRequest::call(ADDRESS, {{"a", 1}});
    const Outcome hasty(ServerRequest::call(ADDRESS, {{"a", 1}}, nullptr, "POST", 1s));
    ServerRequest::call(ADDRESS, {{"a", 2}});
    // The call made in this callback matches the finished one but needs a new request, so the
    // shared one must be forgotten before its callbacks run. It is the third send.
    patient.onSuccess([] { ServerRequest::call(ADDRESS, {{"a", 1}}); });
    // The first two calls share one request; the third has other data and needs its own.
    EXPECT_EQ(network->sent(ADDRESS).size(), 2);

    EXPECT_EQ(await(patient).value(), true);
    // The hasty caller gives up after 1 s of the 2 s delay, without failing the patient one on the
    // same request.
    EXPECT_EQ(hasty.code(), "REQUEST_TIMEOUT");
    EXPECT_EQ(network->sent(ADDRESS).size(), 3);
}

TEST_F(Requests, AGarbledStandaloneAnswerIsAskedForOnceMore) {
    std::vector<std::string> handled;
    await(startConfiguring({unowned, [&](const Error& error) { handled.push_back(error.text()); }}));
    // The script stays the same, so the second answer is garbled too. The call then fails after
    // two sends, and the error handler hears of it once.
    network->script(ADDRESS, R"({"error":"error WrongAnswersFormat"})");
    EXPECT_TRUE(await(ServerRequest::call(ADDRESS)).failed());
    EXPECT_EQ(network->sent(ADDRESS).size(), 2);
    EXPECT_THAT(handled, ElementsAre("error WrongAnswersFormat"));
}

TEST_F(Requests, CustomModelsComeInTheOrderAskedFor) {
    configure();
    logIn();
    // The model has data already, and the answer is merged into it: "old" stays beside the new
    // "n".
    Kiv::store().getOrAddModel<Pet>("b")->_data = {{"old", 1}};
    network->script("/models/get", R"({"update":{"pet":{"a":{"data":{"n":1}},"b":{"data":{"n":2}}}}})");

    const auto pets = await(Kiv::store().getCustomModels<Pet>({"b", "unknown", "a"}, "pet")).value();

    EXPECT_EQ(TestTransport::variable(network->sent("/models/get").at(0), "batch"), R"({"pet":["b","unknown","a"]})");
    // Stops the test here if the count is wrong, since the lines below index the list.
    ASSERT_EQ(pets.size(), 3);
    EXPECT_EQ(pets[0]->_data, Json({{"old", 1}, {"n", 2}}));
    // An id that the answer does not mention still gets a model, so the result lines up with the
    // ids asked for.
    EXPECT_EQ(pets[1], Kiv::store().getModel<Pet>("unknown"));
    EXPECT_EQ(pets[2]->getData("n"), 1);

    network->script("/models/get", "{}");
    EXPECT_TRUE(await(Kiv::store().getCustomModels<Pet>({"c"}, "pet")).failed());
    // A failed call must leave no empty model behind in the store.
    EXPECT_EQ(Kiv::store().getModel<Pet>("c"), nullptr);
}

TEST_F(Requests, ACustomModelTakesTheServersAnswerUnlessADelegateDoes) {
    configure();
    logIn();
    const auto pet = Kiv::store().getOrAddModel<Pet>("a");
    network->script("/models/set", R"({"update":{"pet":{"a":{"data":{"n":2}}}}})");
    Json delegated;

    // With a delegate the whole answer goes to it, and the model's data stays untouched, even by
    // the value sent.
    await(Kiv::store().setCustomModel(pet, {{"n", 1}}, "pet", {unowned, [&](const Json& all) { delegated = all; }}));
    EXPECT_TRUE(hasMember(delegated, "update"));
    EXPECT_EQ(pet->_data, nullptr);

    EXPECT_EQ(await(Kiv::store().setCustomModel(pet, {{"n", 1}}, "pet")).value(), pet);
    // Index 1 is the second call, as the delegated one was sent first.
    EXPECT_EQ(TestTransport::variable(network->sent("/models/set").at(1), "update"),
              R"({"pet":{"a":{"data":{"n":1}}}})");
    // The 1 that was sent gives way to the server's 2.
    EXPECT_EQ(pet->getData("n"), 2);
}

}  // namespace
}  // namespace test
