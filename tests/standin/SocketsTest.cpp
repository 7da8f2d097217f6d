/*
 * Runs the local server end to end: over sockets with a real client, through its handlers without
 * a socket, and as a spawned program. Client starts a request and turns its event loop until an
 * outcome or a time limit, so a held answer can be awaited again later. Saver calls serve()
 * directly, which lets the damage test copy and spoil database files without a network. Servers
 * given the same folder work on the same stored state. A client needs the settings of the server
 * that it calls, since the port differs from one start to the next.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <future>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/desktop/CurlTransport.h"
#include "standin/LocalServer.h"
#include "support/Runtime.h"

namespace test {
namespace {

using standin::LocalServer;

// A client on real libcurl and real time.
class Client {
public:
    explicit Client(const Settings& settings)
        : eventLoop({clock, std::make_shared<CurlTransport>(settings), std::make_shared<Random>(1),
                     std::make_shared<RecordingHost>(testFolder() / "device")}) {}

    struct Call {
        Ptr<HttpStream> stream = make<HttpStream>();
        // Shared by the caller and the callbacks of the stream. It stays empty until one of them
        // fires, which is how a request still under way is told from an answered one.
        Ptr<std::optional<Json>> outcome = std::make_shared<std::optional<Json>>();
    };

    Call start(const HttpRequest& request) {
        const Call call;
        // The stream is captured as a raw pointer. A shared one, kept in the stream's own list of
        // callbacks, would hold the stream alive for good.
        call.stream->complete.add(unowned, [outcome = call.outcome, stream = call.stream.get()] {
            *outcome = parseJson(stream->body()).value_or("not JSON");
        });
        call.stream->ioError.add(unowned, [outcome = call.outcome](const IoError& error) {
            *outcome = Json{{"ioError", error.message}};
        });
        call.stream->load(request);
        return call;
    }

    // The parsed answer, an object with the "ioError", or null when the limit passes first.
    Json await(const Call& call, Millis limit = 15s) {
        // A passed limit does not cancel the request: the same call may be awaited again, and then
        // gives the answer that came in between.
        runUntil([&] { return call.outcome->has_value(); }, limit);
        return call.outcome->value_or(Json());
    }

    // False when the limit passes first.
    bool runUntil(const std::function<bool()>& done, Millis limit) {
        // The condition is tested before the limit, so an answer that arrives in the last frame
        // still counts, even if that frame ran past the end.
        for (const auto end = clock->elapsed() + limit; !done(); std::this_thread::yield()) {
            if (clock->elapsed() >= end) return false;
            eventLoop.runFrame();
        }
        return true;
    }

    Json post(const std::string& url, const FormVariables& variables = {}) {
        return await(start({url, "POST", variables}));
    }

    // The player's record, with the "authToken".
    Json signUp(const Settings& settings, const std::string& name) {
        auto session = post(settings.graphApi + "/v2.2/local_sign_in", {{"account", name}});
        return post(settings.sdkBackendTest + "/api/user/account/create",
                    {{"appId", "ZindyKiv"}, {"fbToken", toText(session["access_token"])}});
    }

    // Declared above the event loop, which is built from it; in the other order the loop would
    // receive a pointer not yet set.
    const Ptr<Clock> clock = std::make_shared<SystemClock>();

private:
    EventLoop eventLoop;
};

// A second call with the same folder opens the data that the first server left, which is how a
// test restarts it. A failed start is noted as a test failure, but the server is still returned.
std::unique_ptr<LocalServer> startServer(const std::string& folder = "standin") {
    auto server = std::make_unique<LocalServer>(standin::Servers::Options{testFolder() / folder, contentFolder()});
    EXPECT_EQ(server->start(), std::nullopt);
    return server;
}

TEST(Sockets, ALargeSaveSurvivesARestartOnAnotherPortUnderTheSameHost) {
    auto server = startServer();
    const int firstPort = server->port();
    const auto certificate = files::read(testFolder() / "standin/cert.pem");
    // Quotes grow on the way: each becomes \" in JSON and then %5C%22 in the form, so 300,000
    // characters make about 1.8 MB of request. That must pass, while the 5 MB text below must not.
    const std::string history(300'000, '"');
    // These outlive the first client. The second one uses the same address and token, so it proves
    // that neither the host name nor the sign-in depends on the port.
    std::string api, userId, token;
    {
        Client client(server->settings());
        auto player = client.signUp(server->settings(), "Ann");
        ASSERT_TRUE(player.contains("authToken")) << player;
        userId = player["userId"];
        token = player["authToken"];
        auto init = client.post(server->settings().sdkBackendTest + "/api/client/init", {{"authToken", token}});
        api = "https://" + toText(init["app"]["ZindyKiv"]["host"]) + "/api";

        const auto save = [&](const std::string& text) {
            const Json update = {{"user", {{userId, {{"data", {{"history", text}}}}}}}};
            return client.post(api + "/models/set", {{"authToken", token}, {"update", stringify(update)}});
        };
        EXPECT_TRUE(save(history).contains("update"));
        EXPECT_EQ(save(std::string(5 << 20, 'x'))["error"], "REQUEST_TOO_LARGE");
    }

    // The new server is started before the assignment destroys the old one. Both listen for a
    // moment, so the ports must differ.
    server = startServer();
    ASSERT_NE(server->port(), firstPort) << "The first server was still listening when the second started";
    EXPECT_EQ(files::read(testFolder() / "standin/cert.pem"), certificate);
    Client client(server->settings());
    auto stored = client.post(api + "/models/get",
                              {{"authToken", token}, {"batch", stringify({{"user", Json::array({userId})}})}});
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(stored["update"]["user"][userId]["data"]["history"] == history);
}

TEST(Sockets, AnUntrustedCertificateIsRefused) {
    const auto server = startServer();
    const auto other = startServer("other");
    // One client is given an empty certificate, the other that of a different server. Both must
    // fail on the certificate, with an error from the transport and no answer.
    for (const auto& trusted : {std::string(), other->settings().trustedCertificate}) {
        auto settings = server->settings();
        settings.trustedCertificate = trusted;
        EXPECT_THAT(toText(Client(settings).post(settings.sdkBackendTest + "/api/time/get")["ioError"]),
                    testing::HasSubstr("certificate"));
    }
}

TEST(Sockets, APortInUseIsReported) {
    const auto server = startServer();
    // The folder is another one, so that the port is the one thing the servers compete for. If the
    // start succeeded, value() would throw and fail the test.
    EXPECT_THAT(LocalServer({testFolder() / "other"}).start(server->port()).value(), testing::HasSubstr("port"));
}

TEST(Sockets, ADamagedDatabaseIsReportedAndLeftAsItIs) {
    constexpr size_t PAGE = 4096;
    // The returned server is destroyed at the end of this statement, so the database is closed
    // before its file is read.
    startServer("intact");
    const std::string intact = files::read(testFolder() / "intact/standin.db").value();
    // The two cuts leave half of the file, and 50 bytes, which is less than the 100-byte header of
    // an SQLite database.
    std::vector<std::string> damaged = {intact.substr(0, intact.size() / 2), intact.substr(0, 50)};
    for (size_t page = 0; page < intact.size(); page += PAGE) {
        // Adds a copy with one page overwritten at its full length. A file of 12,288 bytes would
        // give pages at 0, 4096 and 8192, so five damaged versions with the two cuts.
        damaged.emplace_back(intact).replace(page, PAGE, PAGE, 'x');
    }

    const Path file = testFolder() / "damaged/standin.db";
    for (const auto& content : damaged) {
        SCOPED_TRACE(&content - damaged.data());
        ASSERT_FALSE(files::write(file, content));
        // The server is gone again after this statement, so the comparison below covers both its
        // failed start and its closing. The word "started" stands in for a missing error and
        // cannot match the pattern.
        EXPECT_THAT(LocalServer({file.parent_path()}).start().value_or("started"),
                    testing::ContainsRegex("damaged: .*(damaged|malformed|not a database)"));
        EXPECT_TRUE(files::read(file) == content);
    }
}

HttpRequest subscription(const Settings& settings, const std::string& cursor) {
    return {settings.realtime + "/subscribe",
            "GET",
            {{"key", "zindykiv-local"}, {"channels", R"(["news"])"}, {"cursor", cursor}}};
}

// A player who saves through the handlers, with no socket, as the game would.
class Saver {
public:
    // Signs in for an access token, then trades it for an account. The player lives in that
    // server's data, so later servers know the token only if they run on a copy of it.
    Saver(LocalServer& server, const std::string& name) {
        const auto session = call(server, "https://graph.zindykiv.localhost/v2.2/local_sign_in", {{"account", name}});
        const auto player = call(server, "https://sdk.zindykiv.localhost/api/user/account/create",
                                 {{"appId", "ZindyKiv"}, {"fbToken", toText(session["access_token"])}});
        userId = toText(player["userId"]);
        token = toText(player["authToken"]);
    }

    // A save of the game's usual size. True when it is answered as stored.
    bool save(LocalServer& server, int luck) const {
        // With 9000 characters a save is longer than two pages of 4096 bytes, so it cannot fit in
        // a single page.
        const Json data = {{"luck", luck}, {"history", std::string(9000, 'h')}};
        const Json update = {{"user", {{userId, {{"data", data}}}}}};
        return call(server, GAME_API + "/models/set", {{"authToken", token}, {"update", stringify(update)}})
            .contains("update");
    }

    // The luck of the stored save, or the error that the server answers.
    Json luck(LocalServer& server) const {
        const auto stored = call(server, GAME_API + "/models/get",
                                 {{"authToken", token}, {"batch", stringify({{"user", Json::array({userId})}})}});
        return stored.contains("error") ? stored["error"] : stored["update"]["user"][userId]["data"]["luck"];
    }

private:
    static inline const std::string GAME_API = "https://game.zindykiv.localhost/api";

    static Json call(LocalServer& server, const std::string& url, const FormVariables& variables) {
        // The handlers are reached by host name alone: no port, certificate or started server is
        // needed.
        return parseJson(server.servers().serve({"POST", url, encodeForm(variables)}).body).value_or("not JSON");
    }

    std::string userId;
    std::string token;
};

// The stand-in's files by name, as they lie at one moment.
using FileBytes = std::map<std::string, std::string>;

// SQLite's own names in write-ahead mode: commits go to the -wal file first, and the -shm file is
// an index into it.
const std::string DATABASE = "standin.db", JOURNAL = "standin.db-wal", INDEX = "standin.db-shm";

FileBytes readFiles(const Path& folder) {
    FileBytes bytes;
    // A missing file is read as empty, and a trial later writes it back as an empty file.
    for (const auto& name : {DATABASE, JOURNAL, INDEX}) bytes[name] = files::read(folder / name).value_or("");
    return bytes;
}

// A commit made as by another program, which the server has not yet folded into the main file.
void commitBeside(const Path& database, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // The server holds the file open too, so closing does not fold the journal in.
    sqlite3_close(connection);
}

// After a kill, damage to any one of the stand-in's files may cost at most the last answered save. Otherwise the
// start must stop with one line, and leave the player's files for a rescue.
TEST(Sockets, AfterAKillDamageToOneFileCostsAtMostTheLastSaveOrStopsTheStart) {
    constexpr int SAVES = 5;
    using Damage = std::function<void(std::string&)>;
    const Damage half = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
    const Damage zeroed = [](std::string& bytes) { std::ranges::fill(bytes, '\0'); };
    const Damage garbled = [](std::string& bytes) {
        // Touches bytes 0, 61, 122 and so on. The XOR with a value other than zero changes each of
        // them: 'h' (0x68) becomes '2' (0x32).
        for (size_t at = 0; at < bytes.size(); at += 61) bytes[at] = char(bytes[at] ^ 0x5a);
    };
    // Replaces the content and the length too, with 65,536 equal bytes.
    const Damage noise = [](std::string& bytes) { bytes.assign(64 << 10, 'n'); };
    const Damage emptied = [](std::string& bytes) { bytes.clear(); };
    const Damage middlePageZeroed = [](std::string& bytes) {
        constexpr size_t PAGE = 4096;
        // Dividing and multiplying by PAGE rounds the middle down to the start of a page: for
        // 28,672 bytes, half is 14,336, which gives offset 12,288.
        bytes.replace(bytes.size() / 2 / PAGE * PAGE, PAGE, PAGE, '\0');
    };

    // What a kill leaves: the files as they lie while the server runs, between two requests or during a write.
    FileBytes between, duringAWrite;
    // Filled inside the block, where a server exists, and kept beyond it: the trials read the save
    // back with the same user and token.
    std::optional<Saver> ann;
    {
        const Path folder = testFolder() / "killed";
        LocalServer server({folder});
        ann.emplace(server, "Ann");
        for (int luck = 1; luck <= SAVES; ++luck) ASSERT_TRUE(ann->save(server, luck));
        // Must be read while the server is open, since closing the last connection would fold the
        // journal into the main file and remove it.
        between = readFiles(folder);
        // No save uses a luck of -1, so the value read later tells which commit survived: 5 for
        // the last save, 4 for the one before, -1 for this one.
        commitBeside(folder / DATABASE, "UPDATE saves SET data = json_set(data, '$.luck', -1)");
        duringAWrite = readFiles(folder);
    }
    // With an empty journal, halving it would damage nothing and the trials would pass without a
    // proof.
    ASSERT_NE(duringAWrite[JOURNAL], "");

    const struct {
        const FileBytes& state;
        std::string file;
        Damage damage;
    } trials[] = {
        {between, JOURNAL, half},
        {between, JOURNAL, zeroed},
        {between, JOURNAL, garbled},
        {between, JOURNAL, noise},
        {between, DATABASE, half},
        {between, DATABASE, garbled},
        {between, DATABASE, middlePageZeroed},
        {between, DATABASE, emptied},
        {between, INDEX, zeroed},
        {between, INDEX, garbled},
        {duringAWrite, JOURNAL, half},
        {duringAWrite, DATABASE, half},
        {duringAWrite, DATABASE, garbled},
        {duringAWrite, DATABASE, middlePageZeroed},
    };
    for (const auto& trial : trials) {
        const auto number = std::to_string(&trial - trials);
        SCOPED_TRACE("trial " + number + ", " + trial.file);
        const Path folder = testFolder() / ("damaged-" + number);
        // A copy, since several trials start from the same state and each must see just its own
        // damage.
        auto left = trial.state;
        trial.damage(left[trial.file]);
        for (const auto& [name, bytes] : left) ASSERT_FALSE(files::write(folder / name, bytes));

        auto server = std::make_unique<LocalServer>(standin::Servers::Options{folder});
        const auto problem = server->start();
        if (!problem) {
            // The write under way may be lost or kept.
            EXPECT_THAT(ann->luck(*server), testing::AnyOf(SAVES, SAVES - 1, -1));
            continue;
        }
        // Closed before the files are compared, so that anything its closing might write would
        // show up as a difference.
        server.reset();
        EXPECT_THAT(*problem,
                    testing::AllOf(testing::ContainsRegex("state in .*: .*(damaged|malformed|not a database)"),
                                   testing::Not(testing::HasSubstr("\n"))));
        // SQLite rebuilds the index at every start; it holds nothing of the player's.
        for (const auto& name : {DATABASE, JOURNAL}) EXPECT_TRUE(files::read(folder / name) == left[name]) << name;
    }
}

TEST(Sockets, ASubscriptionIsHeldUntilAPushOrTheEndOfTheServer) {
    auto server = startServer();
    const auto settings = server->settings();
    Client client(settings);
    const auto listen = [&](const std::string& cursor) { return client.start(subscription(settings, cursor)); };

    const auto first = listen("0");
    // Null means that the limit passed without an answer, so the subscription is being held.
    EXPECT_EQ(client.await(first, 500ms), Json());
    EXPECT_TRUE(client.post(settings.sdkBackendTest + "/api/time/get").contains("time"));
    ASSERT_TRUE(server->servers().administer([](auto& records) { records.realtime.publish("news", "hello"); }));
    auto answer = client.await(first);
    EXPECT_EQ(answer["messages"][0]["message"], "hello");

    // The cursor of the first answer lies after "hello". With "0" again, that message would be
    // returned at once and nothing would be held.
    const auto second = listen(answer["cursor"]);
    EXPECT_EQ(client.await(second, 500ms), Json());
    const auto stopping = client.clock->elapsed();
    server.reset();
    // The server must end the hold itself when it is destroyed. Waiting for the hold to run out
    // would take longer than this limit.
    EXPECT_LT(client.clock->elapsed() - stopping, 5s);
}

TEST(Sockets, HeldSubscriptionsLeaveThreadsForOtherRequests) {
    constexpr size_t HELD = LocalServer::HELD_SUBSCRIPTIONS_AT_MOST;
    // More subscriptions than threads, so they would block the whole server if each held one. With
    // 16 threads and 8 holds, for example, 22 are sent, 8 wait and 14 are answered at once.
    constexpr size_t SUBSCRIPTIONS = LocalServer::THREAD_COUNT + 6;
    const auto server = startServer();
    const auto settings = server->settings();
    Client client(settings);
    std::vector<Client::Call> subscriptions;
    for (size_t count = 0; count < SUBSCRIPTIONS; ++count) {
        subscriptions.push_back(client.start(subscription(settings, "0")));
    }
    const auto isAnswered = [](const Client::Call& call) { return call.outcome->has_value(); };
    const auto answered = [&] { return size_t(std::ranges::count_if(subscriptions, isAnswered)); };
    // The result is not checked here: if too few were answered, the comparison of atOnce below
    // fails and shows them.
    client.runUntil([&] { return answered() >= SUBSCRIPTIONS - HELD; }, 2s);

    // Against a hold of 20 s.
    const auto signIn = client.start({settings.graphApi + "/v2.2/local_sign_in", "POST", {{"account", "Ann"}}});
    EXPECT_TRUE(client.await(signIn, 2s).contains("access_token"));

    // Those past the limit are answered as at the end of a hold, with nothing new.
    std::vector<Json> atOnce;
    for (const auto& call : subscriptions) {
        if (isAnswered(call)) atOnce.push_back(**call.outcome);
    }
    const Json nothing = {{"cursor", "0"}, {"messages", Json::array()}};
    EXPECT_EQ(atOnce, std::vector(SUBSCRIPTIONS - HELD, nothing));

    // What remains are the held ones. answered() counts in this same list, so it starts again from
    // zero for the push.
    std::erase_if(subscriptions, isAnswered);
    ASSERT_TRUE(server->servers().administer([](auto& records) { records.realtime.publish("news", "hello"); }));
    EXPECT_TRUE(client.runUntil([&] { return answered() == subscriptions.size(); }, 5s));
    for (const auto& call : subscriptions) {
        auto outcome = call.outcome->value_or(Json());
        EXPECT_EQ(outcome["messages"][0]["message"], "hello") << outcome;
    }
}

// Tells the date until it is told to fail, as a fault in a handler would.
class FaultyClock : public Clock {
public:
    Millis elapsed() const override { return 0ms; }
    UtcMillis wallTime() const override {
        if (faulty) throw std::logic_error("a fault");
        return 0;
    }
    std::chrono::minutes zoneOffset(UtcMillis) const override { return {}; }

    bool faulty = false;
};

TEST(Holding, AHandlerThatThrowsTakesNoPlaceAmongTheHeld) {
    FaultyClock clock;
    standin::Servers servers({.dataFolder = testFolder() / "standin", .samples = false}, clock);
    const HttpMessage time{"POST", "https://sdk.zindykiv.localhost/api/time/get"};
    clock.faulty = true;
    // The last argument allows a single hold. If the throwing call kept that place, the
    // subscription below would find none and be answered at once.
    EXPECT_THROW(servers.serve(time, 20s, 1), std::logic_error);
    clock.faulty = false;
    // A fault may cost the next request its answer too: this one takes that.
    servers.serve(time);

    const auto subscribe = "https://realtime.zindykiv.localhost/subscribe?" +
                           encodeForm({{"key", "zindykiv-local"}, {"channels", R"(["news"])"}, {"cursor", "0"}});
    // serve() blocks while it holds, so it runs on a thread of its own and leaves this one free to
    // end the hold.
    auto held = std::async(std::launch::async, [&] { return servers.serve({"GET", subscribe}, 20s, 1); });
    EXPECT_EQ(held.wait_for(300ms), std::future_status::timeout) << "answered at once";
    servers.stopHolding();
    // A hold that is ended gives the caller's cursor back unchanged with no messages, so the
    // client can simply ask again.
    EXPECT_EQ(held.get().body, R"({"cursor":"0","messages":[]})");
}

TEST(Sockets, TheProgramWritesItsSettingsServesLocalhostAndStopsOnSigterm) {
    const auto folder = testFolder() / "program";
    // Written before the start, so that the check of debugAccounts below shows that the program
    // keeps a value it finds when it adds its own.
    ASSERT_FALSE(files::write(folder / "settings.json", R"({"debugAccounts": ["42"]})"));
    std::string program = contentFolder().parent_path() / "zindykiv-standin";
    std::string dataFlag = "--data-dir=" + folder.string();
    // The list must end with a null pointer, and it takes char*, which is why the two strings are
    // not const.
    char* arguments[] = {program.data(), dataFlag.data(), nullptr};

    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the writing end open, read() would wait forever if the program ended
    // without a greeting.
    close(output[1]);
    char greeting[512];
    // Waits for the program's first output. The settings file is read right after, so it must be
    // complete by the time the greeting appears.
    EXPECT_GT(read(output[0], greeting, sizeof greeting), 0);

    auto settings = std::get<Settings>(Settings::parse(files::read(folder / "settings.json").value()));
    EXPECT_EQ(settings.debugAccounts, std::vector<std::string>{"42"});
    // The route holds a numeric address with the port. Swapping in the name checks that the
    // certificate and the handlers accept localhost, and init must then name that same host and
    // port for the game.
    const auto localhost = text::replaceFirst(settings.hostRoutes["sdk.zindykiv.localhost"], "127.0.0.1", "localhost");
    Client client(settings);
    auto init = client.post("https://" + localhost + "/api/client/init",
                            {{"authToken", toText(client.signUp(settings, "Ann")["authToken"])}});
    EXPECT_EQ(init["app"]["ZindyKiv"]["host"], localhost);
    EXPECT_TRUE(client.await(client.start({settings.assetHost + "/v13/config.json"})).contains("gifts"));

    int status = -1;
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    // Zero means a normal exit with code 0. A program killed by the signal would leave its number
    // here, 15 for SIGTERM.
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace test
