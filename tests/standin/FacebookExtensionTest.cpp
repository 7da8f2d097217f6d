#include "platform/desktop/extensions/FacebookExtension.h"

#include "ServersTest.h"

namespace test {
namespace {

class DesktopFacebook : public ServersTest {
protected:
    // Makes a call that answers later, and waits for the answer.
    Json await(const std::string& name, Json args = Json::array()) {
        // Shared with the listener, which may still be registered when the wait gives up and this
        // function returns.
        const auto answer = std::make_shared<std::optional<Json>>();
        // Listens before the call is made, so that even an immediate answer is caught. The ticket
        // put first among the arguments comes back as the status code.
        facebook->status.addOnce(unowned, [answer](const std::string& code, const std::string& level) {
            EXPECT_EQ(code, "ticket");
            *answer = parseJson(level);
        });
        args.insert(args.begin(), "ticket");
        facebook->call(name, args);
        EXPECT_TRUE(runUntil([&] { return answer->has_value(); }));
        return answer->value_or(Json());
    }

    Json signIn() { return await("openSessionWithReadPermissions"); }
    Json sendTo(const std::string& id) { return await("dialog", {"apprequests", {{"to", id}, {"data", "a gift"}}}); }
    // A new extension keeps nothing in memory, so what it knows afterwards was read from storage.
    void restart() { facebook = make<FacebookExtension>("Ann Lee"); }

    Ptr<Extension> facebook = make<FacebookExtension>("Ann Lee");
};

TEST_F(DesktopFacebook, TheSessionLastsSealedAcrossRestartsUntilItIsClosed) {
    // Only one request fails, so the second sign-in below goes through.
    network->inject("", {.unreachable = true}, 1);
    EXPECT_NE(errorOf(signIn()), "");
    EXPECT_EQ(facebook->call("isSessionOpen", {}), false);

    ASSERT_EQ(signIn()["success"], true);
    const std::string token = facebook->call("getAccessToken", {});
    // The file exists but must not hold the token in readable form.
    EXPECT_FALSE(text::contains(files::read(device->paths.storage / "facebookSession").value(), token));
    restart();
    EXPECT_EQ(facebook->call("getAccessToken", {}), token);
    EXPECT_EQ(await("requestWithGraphPath", {"me", Json::object(), "GET"})["id"], ann.facebookId);

    facebook->call("closeSessionAndClearTokenInformation", {});
    restart();
    EXPECT_EQ(facebook->call("isSessionOpen", {}), false);
}

TEST_F(DesktopFacebook, TheRequestDialogReportsSuccessOnlyWhenTheRequestWasMade) {
    EXPECT_EQ(sendTo(bob.facebookId)["error"]["type"], "OAuthException");
    signIn();
    network->inject("", {.unreachable = true}, 1);
    EXPECT_EQ(sendTo(bob.facebookId)["error"]["type"], "NetworkError");
    // An answer without the expected content is an error of its own kind. The script stays in
    // force until heal.
    network->script("apprequests", "{}");
    EXPECT_EQ(sendTo(bob.facebookId)["error"]["type"], "BadAnswer");
    network->heal();
    EXPECT_EQ(sendTo("")["cancel"], true);
    // None of the failed or cancelled attempts may have left a request behind.
    EXPECT_EQ(servers.requestsOf(bob.facebookId), Json::array());

    const auto sent = sendTo(bob.facebookId);
    auto requests = servers.requestsOf(bob.facebookId);
    EXPECT_THAT(column(requests, "data"), testing::ElementsAre("a gift"));
    // The brackets of to[0] arrive percent-encoded, as in a query string.
    EXPECT_EQ(sent, (Json{{"params", "request=" + toText(requests[0]["id"]) + "&to%5B0%5D=" + bob.facebookId}}));
}

}  // namespace
}  // namespace test
