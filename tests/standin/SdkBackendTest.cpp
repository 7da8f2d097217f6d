/*
 * Sends requests to the sign-in, user, event, notification and subscription handlers and compares
 * the JSON answers and error codes. The fixture's sdk() posts with the token of an account, ask()
 * sends a bare request, and errorOf() gives an empty text for a success. Ann and Bob are signed up
 * before a test body runs. Time comes from a clock that the test moves by hand.
 */
#include "ServersTest.h"

namespace test {
namespace {

using SdkBackend = ServersTest;

TEST_F(SdkBackend, ANewAccountIsCreatedSignsInAndLogsOut) {
    const Json login = {{"appId", "ZindyKiv"}, {"fbToken", servers.facebookToken("Cleo van Dam")}};
    // The same login is sent before the account exists, when it is made, and again as a duplicate,
    // so the order of these calls matters.
    EXPECT_EQ(errorOf(sdk({}, "/user/account/authenticate", login)), "USER_NOT_FOUND");

    auto created = sdk({}, "/user/account/create", login);
    // The name is split at its first space, so the rest stays whole as the last name.
    EXPECT_EQ(created["firstName"], "Cleo");
    EXPECT_EQ(created["lastName"], "van Dam");
    EXPECT_EQ(errorOf(sdk({}, "/user/account/create", login)), "USER_ALREADY_EXISTS");

    auto again = sdk({}, "/user/account/authenticate", login);
    EXPECT_EQ(again["userId"], created["userId"]);
    const Account first{.authToken = created["authToken"]};
    const Account second{.authToken = again["authToken"]};
    // Two sign-ins gave one user two tokens. Logging out must end just the first.
    EXPECT_EQ(errorOf(sdk(first, "/user/account/logout")), "");
    EXPECT_EQ(errorOf(sdk(first, "/client/init")), "AUTHENTICATION_FAILED");
    EXPECT_EQ(sdk(second, "/client/init")["app"]["ZindyKiv"]["host"], "game.zindykiv.localhost");
}

TEST_F(SdkBackend, TokensAreStoredOnlyAsDigests) {
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(testFolder() / "standin")) {
        stored += files::read(file).value();
        EXPECT_EQ(int(file.status().permissions()), 0600) << file;
    }
    // The id must turn up, which proves that the right files were read. Without it the two
    // absences below would mean nothing.
    ASSERT_TRUE(text::contains(stored, ann.facebookId));
    EXPECT_FALSE(text::contains(stored, ann.authToken));
    EXPECT_FALSE(text::contains(stored, ann.facebookToken));
}

TEST_F(SdkBackend, UsersAreFoundWithAContactAndWithoutTheirSecrets) {
    const Json expected = {{"userId", bob.userId},
                           {"username", "kiv_" + bob.userId},
                           {"facebookId", bob.facebookId},
                           {"firstName", "Bob"},
                           {"lastName", ""}};
    auto found = sdk(ann, "/user/search", {{"identifiers", Json::array({"facebookId_" + bob.facebookId, "email_x"})}});
    EXPECT_EQ(found["user"], (Json{{bob.userId, expected}}));
    EXPECT_EQ(column(found["contact"], "userId"), std::vector{bob.userId});
    EXPECT_EQ(sdk(ann, "/user/" + bob.userId + "/get"), expected);
    // An unknown id is left out here, while a get of that single user fails with UNKNOWN_USER.
    EXPECT_EQ(sdk(ann, "/user/get", {{"userIds", Json::array({bob.userId, "nobody"})}})["users"], found["user"]);
}

TEST_F(SdkBackend, TimeIsTheServersOwn) {
    advance(1500ms);
    clock->shiftWallTime(5h);
    // The 1.5 s that passed count and the shift of five hours does not: 1,772,442,000 + 1.5 s,
    // where a shifted clock would add another 18,000.
    EXPECT_EQ(sdk(ann, "/time/get")["time"], ManualClock::DEFAULT_START / 1000 + 1.5);
}

TEST_F(SdkBackend, EachCallChecksItsCallerAndItsInput) {
    const Account forged{.authToken = "forged"};
    const Json events = {{"eventData", Json::array({Json::object()})}};
    // The sender is a parameter, so a case can name one who is not the caller: Bob as sender under
    // Ann's token must give INVALID_INPUT.
    const auto notification = [](const Account& from, const std::string& to) {
        return Json{{"senderId", from.userId}, {"recipientId", to}, {"text", "Hello"}};
    };
    const ApiCase cases[] = {
        {{}, "/client/device/init", {}, ""},
        {{}, "/tracking/event/batch", events, ""},
        {forged, "/tracking/event/batch", events, "AUTHENTICATION_FAILED"},
        {ann, "/tracking/event/batch", {{"eventData", "[{"}}, "INVALID_INPUT"},
        {ann, "/client/notification/send", notification(ann, bob.userId), ""},
        {ann, "/client/notification/send", notification(bob, ann.userId), "INVALID_INPUT"},
        {ann, "/client/notification/send", notification(ann, "nobody"), "UNKNOWN_USER"},
        {ann, "/tracking/link/encode", {{"url", "https://zindykiv.example/play"}}, ""},
        {{}, "/user/" + bob.userId + "/get", {}, "AUTHENTICATION_FAILED"},
        {ann, "/user/nobody/get", {}, "UNKNOWN_USER"},
        {ann, "/user/search", {{"identifiers", 7}}, "INVALID_INPUT"},
        {{}, "/user/account/authenticate", {{"appId", "ZindyKiv"}, {"fbToken", ann.authToken}}, "INVALID_FB_TOKEN"},
        {{}, "/user/account/authenticate", {{"appId", "Other"}, {"fbToken", ann.facebookToken}}, "WRONG_APP_ID"},
    };
    for (const auto& call : cases) {
        EXPECT_EQ(errorOf(sdk(call.caller, call.path, call.data)), call.error) << "case " << &call - cases;
    }
}

TEST_F(SdkBackend, ASubscriberHearsItsOwnChannelOnceFromItsCursorOn) {
    auto channel = sdk(ann, "/client/init")["channel"];
    Json subscription = {{"key", channel["subscribeKey"]}, {"channels", channel["channelNames"]}};
    const auto listen = [&] {
        auto answer = ask("GET", settings().realtime + "/subscribe", subscription);
        // The next call goes on from this cursor, so a message is not returned twice.
        subscription["cursor"] = answer["cursor"];
        return column(answer["messages"], "message");
    };

    // The first call has no cursor. It returns no backlog, but fetches the cursor after which
    // "one" and "two" are found.
    servers.publish(ann, "before");
    EXPECT_THAT(listen(), testing::IsEmpty());
    servers.publish(ann, "one");
    servers.publish(bob, "for Bob");
    servers.publish(ann, "two");
    EXPECT_THAT(listen(), testing::ElementsAre("one", "two"));
    EXPECT_THAT(listen(), testing::IsEmpty());

    subscription["key"] = "other";
    EXPECT_EQ(errorOf(ask("GET", settings().realtime + "/subscribe", subscription)), "AUTHENTICATION_FAILED");
}

}  // namespace
}  // namespace test
