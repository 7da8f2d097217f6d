/*
 * Checks how FacebookMobile turns calls into extension requests and the extension's answers into
 * callbacks. Each request that expects an answer carries a ticket as its first argument, and a
 * status event with that ticket and JSON text delivers the answer. The fixture's helpers follow
 * this cycle: asked() reads the latest request, answer() replies to it, and callbacks made by
 * noting() write to heard, which the tests compare. An older request can only be answered by
 * keeping its ticket.
 */
#include "logic/managers/app/ane/FacebookMobile.h"

#include <gmock/gmock.h>

#include "logic/managers/app/FacebookManager.h"
#include "support/Runtime.h"

namespace test {
namespace {

using testing::ElementsAre;

class FacebookPort : public RuntimeTest {
protected:
    // The arguments of the latest call of that name, after its ticket.
    Json asked(const std::string& name) {
        // Works on a copy, because answer() still needs the ticket in the recorded call. A call of
        // that name must have been made, as back() needs a non-empty list.
        auto args = extension.calls(name).back();
        args.erase(0);
        return args;
    }
    void answer(const std::string& name, const Json& value) {
        extension.status.dispatch(extension.calls(name).back()[0], stringify(value));
    }

    template <class... Args>
    Callback<Args...> noting(const std::string& what) {
        // The fold appends each argument's text to the label: noting<Json>("me ") called with 1
        // records "me 1", and a callback without arguments records the label alone.
        return {unowned, [this, what](const Args&... args) { heard.push_back((what + ... + toText(args))); }};
    }
    void logIn() { port->loginWithFacebook(noting("success"), noting("cancelled"), noting<std::string>("error ")); }

    RecordingExtension& extension = device->recorder(extensionId::FACEBOOK);
    const Ptr<logic::FacebookMobile> port = make<logic::FacebookMobile>();
    std::vector<std::string> heard;
};

TEST_F(FacebookPort, EveryAnswerToALoginReachesExactlyOneCallback) {
    // Success and cancellation each win over an error sent along with them. An empty error or a
    // null reply still ends in the error callback, with UNKNOWN_ERROR, so the caller isn't left
    // waiting.
    const std::pair<Json, std::string> cases[] = {
        {{{"success", true}, {"error", "ignored"}}, "success"},
        {{{"cancelled", true}, {"error", "ignored"}}, "cancelled"},
        {{{"error", "APPLICATION_TURNED_OFF"}}, "error APPLICATION_TURNED_OFF"},
        {{{"success", false}, {"cancelled", false}, {"error", ""}}, "error UNKNOWN_ERROR"},
        {nullptr, "error UNKNOWN_ERROR"},
    };
    for (const auto& [reply, expected] : cases) {
        heard.clear();
        // Gives each login a start time of its own, so a value left from the previous round would
        // not match below.
        advance(100ms);
        logIn();
        EXPECT_EQ(port->openOrReauthorizeSessionFlowInProgress(), clock->elapsed().count());
        answer("openSessionWithReadPermissions", reply);
        // The second reply with the same ticket must go unheard; otherwise heard would hold two
        // entries.
        answer("openSessionWithReadPermissions", reply);
        EXPECT_THAT(heard, ElementsAre(expected));
        // -1 means that no login is under way; during one, the value is the elapsed time at which
        // it began.
        EXPECT_EQ(port->openOrReauthorizeSessionFlowInProgress(), -1);
    }
    EXPECT_EQ(asked("openSessionWithReadPermissions")[0], (Json{"public_profile", "user_friends", "email"}));
}

TEST_F(FacebookPort, APermissionRequestReportsOnlyItsSuccess) {
    for (const char* outcome : {"cancelled", "error", "success"}) {
        // The success callback carries the outcome's name, so a wrongly reported "cancelled" or
        // "error" would appear in heard just as "wrong" would.
        port->askReadPermissions({"user_friends"}, noting(outcome), noting("wrong"), noting<std::string>("wrong"));
        answer("reauthorizeSessionWithReadPermissions", {{outcome, true}});
    }
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(FacebookPort, TheRequestDialogConfirmsAGiftOrInvites) {
    port->inviteFriends("Hi", {"1", "2"}, noting<Json>("answer "), {{"giftId", "1001"}});
    EXPECT_EQ(asked("dialog")[0], "apprequests");
    // With a gift the dialog names its object, asks for confirmation and lists the recipients
    // joined by commas, with the extra data as JSON text. The plain invitation further down has
    // just a title and a filter beside its message.
    EXPECT_EQ(asked("dialog")[1], (Json{{"message", "Hi"},
                                        {"action_type", "send"},
                                        {"object_id", logic::FacebookManager::getFacebookObjectIdByGiftId("1001")},
                                        {"data", R"({"giftId":"1001"})"},
                                        {"title", "Confirm"},
                                        {"to", "1,2"},
                                        {"frictionless", "1"}}));
    // The dialog's answer goes to the caller unchanged, even when it holds an error code.
    answer("dialog", {{"error_code", "4201"}});
    EXPECT_THAT(heard, ElementsAre(R"(answer {"error_code":"4201"})"));

    port->inviteFriends("Join");
    EXPECT_EQ(asked("dialog")[1], (Json{{"message", "Join"}, {"title", "Invite"}, {"filters", {"app_non_users"}}}));
}

TEST_F(FacebookPort, GraphAnswersReachTheirOwnCallerInAnyOrder) {
    port->getMyUserInfo(noting<Json>("me "), {"email"});
    // Keeps the whole first call with its ticket, as answer() reaches only the latest one.
    const auto first = extension.calls("requestWithGraphPath").back();
    EXPECT_EQ(asked("requestWithGraphPath"), (Json{"me", {{"fields", "email"}}, "GET"}));
    port->getUserInfo("../me?x", noting<Json>("other "));
    // The id is escaped as a single path segment, dots included, so "../me?x" can't lead to
    // another path or add a query.
    EXPECT_EQ(asked("requestWithGraphPath")[0], "%2E%2E%2Fme%3Fx");

    answer("requestWithGraphPath", 2);
    extension.status.dispatch(first[0], "1");
    EXPECT_THAT(heard, ElementsAre("other 2", "me 1"));

    // An empty first argument leaves out the colon too: "me/win" against "me/game:win".
    port->postOGAction("", "win", {});
    EXPECT_EQ(asked("requestWithGraphPath")[0], "me/win");
    port->postOGAction("game", "win", {});
    EXPECT_EQ(asked("requestWithGraphPath")[0], "me/game:win");
}

TEST_F(FacebookPort, DeletingInvitesTakesTheFirstTwentyThatHaveAnId) {
    port->deleteInvites();
    // An empty list ends the work here, so the query stays the only request.
    answer("requestWithGraphPath", {{"data", Json::array()}});
    EXPECT_EQ(extension.calls("requestWithGraphPath").size(), 1u);

    // The row without an id is skipped before the limit of 20 applies, so the batch ends with "20"
    // and not "19".
    auto rows = Json::array({{{"id", nullptr}}});
    for (int id = 1; id <= 25; ++id) rows.push_back({{"id", std::to_string(id)}});
    port->deleteInvites();
    // This answers the query, and the deletion then goes out as a second call of the same name,
    // which is the one asked() reads next.
    answer("requestWithGraphPath", {{"data", rows}});
    const auto batch = parseJson(toText(asked("requestWithGraphPath")[1]["batch"])).value();
    EXPECT_EQ(batch.size(), 20u);
    EXPECT_EQ(batch.back(), (Json{{"method", "DELETE"}, {"relative_url", "20"}}));
}

TEST_F(FacebookPort, RemembersPermissionsAndLikedPages) {
    EXPECT_TRUE(port->hasPermissions({}));
    // A permission counts as held when its key is present, whatever its value: user_friends is 0
    // and still passes.
    port->storePermissions({{"data", Json::array({{{"email", 1}, {"user_friends", 0}}})}});
    // An empty data list leaves the remembered permissions alone, whereas null further down clears
    // them.
    port->storePermissions({{"data", Json::array()}});
    EXPECT_TRUE(port->hasPermissions({"email", "user_friends"}));
    EXPECT_FALSE(port->hasPermissions({"email", "birthday"}));
    port->storePermissions(nullptr);
    EXPECT_FALSE(port->hasPermissions({"email"}));

    port->fetchLikePageOnFacebook("7");
    // The page counts as liked only once the answer has arrived.
    EXPECT_FALSE(port->isLikingPageOnFacebook("7"));
    answer("requestWithGraphPath", {{"data", Json::array({{{"id", "7"}}})}});
    EXPECT_TRUE(port->isLikingPageOnFacebook("7"));
}

}  // namespace
}  // namespace test
