/*
 * Checks the game server's rules for saving, reading and matching, mostly through its web calls. A
 * save passes if its session is the current one and its revision is not outdated; the server then
 * stores it whole and counts the revision itself. Helpers build the nested requests and reduce
 * answers to an error text, empty on success. Failures of storage are caused by running SQL on the
 * server's database file from outside.
 */
#include <sqlite3.h>

#include "ServersTest.h"

namespace test {
namespace {

class GameServer : public ServersTest {
protected:
    static Json saveFrom(const std::string& device, int revision, double luck) {
        return {{"luck", luck}, {"sessionData", {{"ID", device}}}, {"meta", {{"revision", revision}}}};
    }

    // Wraps events and a save in one call, keyed by the path each would have alone, so a test can
    // check that both succeed or fail together.
    static Json batchOf(const Account& owner, const Json& save) {
        const Json events = {{"eventData", Json::array({{{"eventName", "pageView"}}})}};
        return {{"batch", {{"/tracking/event/batch", events}, {"/models/set", update(owner, save)}}}};
    }

    std::string save(const Json& data) { return errorOf(game(ann, "/models/set", update(ann, data))); }
    void switchTo(const std::string& device) {
        ASSERT_EQ(errorOf(game(ann, "/session/switch", {{"deviceInfo", {{"ID", device}}}})), "");
    }
    // Reader and owner are separate, because what comes back depends on whether they are the same
    // account.
    Json read(const Account& reader, const Account& owner) {
        return game(reader, "/models/get", {{"batch", {{"user", Json::array({owner.userId})}}}});
    }
    static Json dataIn(Json answer, const Account& owner) { return answer["update"]["user"][owner.userId]["data"]; }

    // Opens a connection of its own to the server's file and closes it at once, so that no lock is
    // left when the server next uses it.
    static void tamper(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open((testFolder() / "standin/standin.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
};

TEST_F(GameServer, ASaveReplacesTheStoredObjectWholeAndIsEchoed) {
    // A player who never saved has an empty object, not an error.
    EXPECT_EQ(dataIn(read(ann, ann), ann), Json::object());
    ASSERT_EQ(save({{"luck", 5}, {"dropped", true}}), "");

    // Leaves out "dropped", which must vanish since saves are not merged. The large number, zero,
    // nulls and quotes must come back unchanged.
    Json second = {{"luck", 1.2345678901234567e25}, {"zero", 0}, {"none", nullptr}, {"list", {0, nullptr, "é'\""}}};
    const auto echo = game(ann, "/batching/saveAndTrack/batch", batchOf(ann, second));

    // The server adds the revision, 2 for the second save, although the client sent none.
    second["meta"] = {{"revision", 2}};
    EXPECT_EQ(dataIn(echo.at("/models/set"), ann), second);
    EXPECT_EQ(dataIn(read(ann, ann), ann), second);
}

TEST_F(GameServer, OnlyTheDeviceLastSwitchedToMaySave) {
    ASSERT_EQ(save(saveFrom("phone", 0, 10)), "") << "With no session stored, the save's is adopted";
    EXPECT_EQ(save(saveFrom("tablet", 1, 20)), "WRONG_SESSION");
    // Once a session is stored, a save that names no device is refused as well.
    EXPECT_EQ(save({{"luck", 20}}), "WRONG_SESSION");

    switchTo("tablet");
    EXPECT_EQ(save(saveFrom("phone", 1, 30)), "WRONG_SESSION");
    EXPECT_EQ(errorOf(game(ann, "/batching/saveAndTrack/batch", batchOf(ann, saveFrom("phone", 1, 30)))),
              "WRONG_SESSION");
    // Switching changes who may save, not the save: it is still the phone's, with revision 1.
    EXPECT_EQ(servers.saveOf(ann), saveFrom("phone", 1, 10));
    EXPECT_EQ(save(saveFrom("tablet", 1, 40)), "");
}

TEST_F(GameServer, AnOlderRevisionIsAcceptedOnlyFromTheLastWriter) {
    ASSERT_EQ(save(saveFrom("phone", 0, 10)), "");
    // The stored revision is already 1, but the phone wrote it, so sending 0 again is taken and
    // makes it 2.
    EXPECT_EQ(save(saveFrom("phone", 0, 11)), "") << "A save sent again after a lost answer";

    switchTo("tablet");
    auto stale = saveFrom("tablet", 1, 20);
    // A late timestamp does not help: the tablet knows revision 1, while the phone has stored 2.
    stale["timestamp"] = 4'000'000'000;
    EXPECT_EQ(save(stale), "TIMESTAMP_MISMATCH");
    EXPECT_EQ(servers.saveOf(ann), saveFrom("phone", 2, 11));

    auto current = saveFrom("tablet", 2, 21);
    // An early timestamp does no harm either; the revision matches, and the stored one becomes 3.
    current["timestamp"] = 1;
    EXPECT_EQ(save(current), "");
    EXPECT_EQ(save(saveFrom("tablet", 900, 22)), "");
    // The claimed 900 is ignored and 3 becomes 4. The timestamp is gone too, as this save had
    // none.
    EXPECT_EQ(servers.saveOf(ann), saveFrom("tablet", 4, 22)) << "The revision is the server's to count";
}

TEST_F(GameServer, OthersSeeOnlyLevelAndPrestigeAndWriteNothing) {
    // Prestige is 0 to show that a zero is passed on to others and not left out as if missing.
    const Json secret = {{"levelInt", 7}, {"luck", 99}, {"prestige", 0}};
    ASSERT_EQ(save(secret), "");
    const auto before = servers.saveOf(ann);

    EXPECT_EQ(dataIn(read(bob, ann), ann), (Json{{"levelInt", 7}, {"prestige", 0}}));
    // Mixes Bob's own save with a change to Ann's. The whole update is refused, so Bob's part is
    // not stored either.
    auto both = update(bob, secret);
    both["update"]["user"][ann.userId]["data"]["luck"] = 0;
    EXPECT_EQ(errorOf(game(bob, "/models/set", update(ann, {{"luck", 0}}))), "INVALID_INPUT");
    EXPECT_EQ(errorOf(game(bob, "/models/set", both)), "INVALID_INPUT");
    EXPECT_EQ(servers.saveOf(ann), before);
    EXPECT_EQ(servers.saveOf(bob), Json::object());
}

TEST_F(GameServer, AStorageFailureIsAnErrorAndNeverAnEmptyRecord) {
    // The trigger makes inserting a save fail while the table stays readable.
    tamper("CREATE TRIGGER full BEFORE INSERT ON saves BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(save(saveFrom("phone", 0, 10)), "SERVER_ERROR");
    tamper("DROP TRIGGER full");
    // Had the phone's failed save left its session behind, the tablet would get WRONG_SESSION
    // here.
    EXPECT_EQ(save(saveFrom("tablet", 0, 20)), "") << "The failed save must not have claimed the session";

    // Leaves a stored save that is cut off and cannot be parsed; reading it must fail instead of
    // giving an empty object.
    tamper("UPDATE saves SET data = '{\"luck\":'");
    EXPECT_EQ(errorOf(read(ann, ann)), "SERVER_ERROR");
    tamper("DROP TABLE saves");
    EXPECT_EQ(errorOf(read(ann, ann)), "SERVER_ERROR");
    // A call that needs no saves still works without the table.
    EXPECT_EQ(errorOf(sdk(ann, "/time/get")), "");
}

TEST_F(GameServer, MatchingGoesThroughTheStrangersNearestInLevelFirst) {
    const auto seeker = servers.stranger("Seeker");
    servers.plantSave(seeker, {{"levelInt", 8}});
    std::vector<std::string> excluded;
    std::vector<std::string> names;
    // Each match is excluded from the next search until nobody is left. The limit of 30 ends the
    // loop if exclusion fails.
    for (int round = 0; round < 30; ++round) {
        auto answer = game(ann, "/matching/find", {{"level", 8}, {"excludeUserIds", excluded}});
        if (errorOf(answer) == "NOT_AVAILABLE") break;
        excluded.push_back(answer["matchUserId"]);
        names.push_back(answer["update"]["user"][excluded.back()]["firstName"]);
    }
    ASSERT_EQ(names.size(), 11u) << "Ten samples and Seeker, each once, and no friend";
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), testing::ElementsAre("Keiko", "Seeker", "Ivan"));

    // Takes Seeker off the list, so that the search below must itself avoid matching her with
    // herself, the nearest in level. Oscar can turn up because he is Ann's friend but a stranger
    // to Seeker.
    std::erase(excluded, seeker.userId);
    auto forSeeker = game(seeker, "/matching/find", {{"level", 8}, {"excludeUserIds", excluded}});
    EXPECT_EQ(forSeeker["update"]["user"][toText(forSeeker["matchUserId"])]["firstName"], "Oscar");
}

TEST_F(GameServer, BadInputIsRefusedAndChangesNothing) {
    ASSERT_EQ(save(saveFrom("phone", 0, 10)), "");
    const auto good = saveFrom("phone", 1, 20);
    auto badEvents = batchOf(ann, good);
    // The save in this batch is good, yet the bad events must keep it from being stored.
    badEvents["batch"]["/tracking/event/batch"]["eventData"] = "none";
    auto huge = good;
    // 5 << 20 is 5,242,880 characters, which puts the request over the size limit.
    huge["padding"] = std::string(5 << 20, 'x');

    // Starts with callers whose token is absent, made up or of the wrong kind, goes on to
    // malformed, deeply nested and oversized data, and ends with paths this service does not
    // offer; /time/get belongs to the other service.
    const ApiCase cases[] = {
        {{}, "/models/set", update(ann, good), "AUTHENTICATION_FAILED"},
        {{.authToken = "' OR 1=1 --"}, "/models/set", update(ann, good), "AUTHENTICATION_FAILED"},
        {{.authToken = ann.facebookToken}, "/models/set", update(ann, good), "AUTHENTICATION_FAILED"},
        {ann, "/models/set", {{"update", "{\"user\":"}}, "INVALID_INPUT"},
        {ann, "/models/set", {{"update", std::string(100'000, '[')}}, "INVALID_INPUT"},
        {ann, "/models/set", update(ann, {1, 2}), "INVALID_INPUT"},
        {ann, "/models/set", update(ann, huge), "REQUEST_TOO_LARGE"},
        {ann, "/batching/saveAndTrack/batch", badEvents, "INVALID_INPUT"},
        {ann, "/models/get", {{"batch", {{"user", {1, 2}}}}}, "INVALID_INPUT"},
        {ann, "/session/switch", {{"deviceInfo", {{"ID", 5}}}}, "INVALID_INPUT"},
        {ann, "/matching/find", {{"level", "high"}}, "INVALID_INPUT"},
        {ann, "/matching/find", {{"level", 1}, {"excludeUserIds", "all"}}, "INVALID_INPUT"},
        {ann, "/models/../models/set", update(ann, good), "INVALID_INPUT"},
        {ann, "/models/drop", {}, "NOT_FOUND"},
        {ann, "/time/get", {}, "NOT_FOUND"},
    };
    for (const auto& bad : cases) {
        // The distance from the start of the array gives the case number for the message.
        EXPECT_EQ(errorOf(game(bad.caller, bad.path, bad.data)), bad.error) << "case " << &bad - cases;
    }
    EXPECT_EQ(servers.saveOf(ann), saveFrom("phone", 1, 10));
    // The unaltered save still passes, so the refusals above were due to what each case changed.
    EXPECT_EQ(save(good), "");
}

}  // namespace
}  // namespace test
