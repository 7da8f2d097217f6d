#include "ServersTest.h"
#include "platform/core/Bitmap.h"

namespace test {
namespace {

using testing::ElementsAre;

class GraphApi : public ServersTest {
protected:
    Json send(const Account& from, const std::string& to, const std::string& giftId) {
        return graph(from, "POST", "me/apprequests", {{"to", to}, {"data", {{"giftId", giftId}, {"flowId", "f"}}}});
    }
    Json inbox(const Account& player) { return graph(player, "GET", "me/apprequests")["data"]; }

    // Deletes all ids in one batched call. The codes come back as text in the order of the ids, so
    // a test can tell which one was refused.
    std::vector<std::string> remove(const Account& caller, const std::vector<std::string>& ids) {
        auto batch = Json::array();
        for (const auto& id : ids) batch.push_back({{"method", "DELETE"}, {"relative_url", id}});
        return column(graph(caller, "POST", "me", {{"batch", batch}}), "code");
    }

    Answer download(const std::string& url) { return servers.serve({"GET", url}); }
};

TEST_F(GraphApi, LocalAccountsAreFriendsOfEachOtherAndOfTheSamples) {
    const auto stranger = servers.stranger("Sam");
    EXPECT_THAT(column(graph(ann, "GET", "me/friends")["data"], "name"),
                ElementsAre("Maple (sample)", "Oscar (sample)", "Priya (sample)", "Tomas (sample)", "Bob"));
    // A stranger is friends with nobody, and is missing from Ann's list above as well.
    EXPECT_EQ(graph(stranger, "GET", "me/friends")["data"], Json::array());
    // The ids of people who can be invited are long tokens, unlike the ids of friends.
    EXPECT_THAT(column(graph(ann, "GET", "me/invitable_friends")["data"], "id"),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::SizeIs(testing::Gt(30)))));
    EXPECT_EQ(graph(ann, "GET", "me")["id"], ann.facebookId);
    EXPECT_THAT(column(graph(ann, "GET", "me/permissions")["data"], "permission"), testing::Contains("user_friends"));
}

TEST_F(GraphApi, OnlyTheRecipientReadsOrDeletesARequest) {
    send(ann, bob.facebookId, "1001");
    send(ann, bob.facebookId, "1002");
    EXPECT_EQ(inbox(ann), Json::array());
    auto requests = inbox(bob);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["from"]["id"], ann.facebookId);
    EXPECT_EQ(requests[0]["application"]["id"], settings().facebookAppIdTest);
    // The data was sent as an object but arrives as text, which the reader has to parse.
    EXPECT_EQ(requests[0]["data"], R"({"giftId":"1001","flowId":"f"})");

    const auto ids = column(requests, "id");
    // The id contains the recipient's id. Neither the true one nor one rewritten to name Ann lets
    // her delete Bob's request.
    EXPECT_THAT(remove(ann, {ids[0], text::replaceFirst(ids[0], bob.facebookId, ann.facebookId)}),
                ElementsAre("404", "404"));
    // A bad id in the batch does not stop the valid one from being deleted.
    EXPECT_THAT(remove(bob, {ids[0], "junk"}), ElementsAre("200", "404"));
    EXPECT_THAT(column(inbox(bob), "id"), ElementsAre(ids[1]));
}

TEST_F(GraphApi, ADeleteSucceedsAgainOnlyForTheSameTokenAndNotForLong) {
    send(ann, bob.facebookId, "1001");
    const auto ids = column(inbox(bob), "id");
    // Signs Bob in a second time, which gives the same player another token.
    const Account otherDevice{.facebookToken =
                                  graph({}, "POST", "local_sign_in", {{"account", "Bob"}})["access_token"]};
    ASSERT_EQ(column(inbox(otherDevice), "id"), ids);
    EXPECT_THAT(remove(bob, ids), ElementsAre("200"));

    clock->advance(4min);
    // To the other token the request is simply gone, although the first may still repeat its
    // deletion after 4 minutes.
    EXPECT_THAT(remove(otherDevice, ids), ElementsAre("404"));
    EXPECT_THAT(remove(bob, ids), ElementsAre("200"));
    EXPECT_EQ(inbox(bob), Json::array());
    clock->advance(2min);
    // Six minutes after the deletion the repeat fails, so the one at 4 minutes has not extended
    // the time.
    EXPECT_THAT(remove(bob, ids), ElementsAre("404"));
}

TEST_F(GraphApi, OnlyABadTokenIsAnOAuthExceptionAndARefusalSendsNothing) {
    // One unknown recipient refuses the whole list, so Bob gets nothing either, as the last check
    // confirms.
    EXPECT_EQ(send(ann, bob.facebookId + ",nobody", "1001")["error"]["type"], "GraphMethodException");
    EXPECT_EQ(graph(ann, "POST", "me", {{"batch", "[{"}})["error"]["type"], "GraphMethodException");
    EXPECT_EQ(graph(ann, "GET", "me/secrets")["error"]["type"], "GraphMethodException");
    // A token of the game server is not valid here, even though it belongs to the same player.
    EXPECT_EQ(send({.facebookToken = ann.authToken}, bob.facebookId, "1001")["error"]["type"], "OAuthException");
    servers.expireFacebookTokens(ann);
    EXPECT_EQ(send(ann, bob.facebookId, "1001")["error"]["type"], "OAuthException");
    EXPECT_EQ(inbox(bob), Json::array());
}

TEST_F(GraphApi, ASampleThatPlaysAnswersEachGiftInKindAMinuteLater) {
    const std::string maple = graph(ann, "GET", "me/friends")["data"][0]["id"];
    // Finds a sample player who is not a friend, so that both kinds of sender appear among the
    // answers.
    auto match = game(ann, "/matching/find", {{"level", 2}});
    const std::string amara = match["update"]["user"][toText(match["matchUserId"])]["facebookId"];
    send(ann, maple, "1001c");
    send(ann, maple, "2001");
    send(ann, amara, "1002");
    // Neither this person nor Bob, a local account, sends a gift back, so three answers are
    // expected for five gifts.
    send(ann, graph(ann, "GET", "me/invitable_friends")["data"][0]["id"], "1003");
    send(ann, bob.facebookId, "1004");

    // At 59 seconds nothing may have arrived; the next second completes the minute.
    clock->advance(59s);
    EXPECT_EQ(inbox(ann), Json::array());
    clock->advance(1s);
    auto gifts = Json::array();
    for (const auto& data : column(inbox(ann), "data")) gifts.push_back(parseJson(data).value());
    EXPECT_THAT(column(gifts, "giftId"), ElementsAre("1001c", "2001", "1002"));
    EXPECT_THAT(column(gifts, "senderId"), ElementsAre(maple, maple, amara));
    // The index counts per sender: Maple's two gifts are 1 and 2, and Amara's first is 1 again.
    EXPECT_THAT(column(gifts, "giftSentIndex"), ElementsAre("1", "2", "1"));
    // Only the answer from the matched stranger carries the mark; for a friend the column is
    // empty.
    EXPECT_THAT(column(gifts, "isSmartMatch"), ElementsAre("", "", "true"));
    EXPECT_EQ(gifts[2]["senderFirstName"], "Amara");
    // Joins the matched player's id, Ann's id, the day on the test clock and a closing 1 with
    // double colons.
    EXPECT_EQ(gifts[2]["flowId"], toText(match["matchUserId"]) + "::" + ann.userId + "::2-2-2026::1");
}

TEST_F(GraphApi, EverybodyHasAPictureOfTheirOwn) {
    const auto pictureOf = [&](const Account& person, const std::string& tail) {
        return Bitmap::decode(download(settings().graphApi + "/" + person.facebookId + "/picture" + tail).body).value();
    };
    EXPECT_EQ(pictureOf(ann, "?width=64").width, 64);
    // A huge width is cut to 512 instead of producing a picture of that size.
    EXPECT_EQ(pictureOf(ann, "?width=1e9").width, 512);
    // Without a width the picture is 200 wide, and a slash at the end makes no difference.
    EXPECT_EQ(pictureOf(ann, "/").pixels, pictureOf(ann, "?width=200").pixels);
    EXPECT_NE(pictureOf(ann, "").pixels, pictureOf(bob, "").pixels);
    EXPECT_EQ(download(graph(ann, "GET", "me/invitable_friends")["data"][0]["picture"]["data"]["url"]).status, 200);
    EXPECT_EQ(download(settings().graphApi + "/42/picture").status, 404);
}

using AssetHost = GraphApi;

TEST_F(AssetHost, ServesTheConfigurationAndThePicturesAndNoOtherFile) {
    const auto& host = settings().assetHost;
    // Takes whichever picture the folder lists first, so the test does not depend on a file name.
    const auto collectible = std::filesystem::directory_iterator(contentFolder() / "images/collectibles_HD")->path();
    EXPECT_EQ(download(host + "/v13/config.json").body, files::read(contentFolder() / "data/config.json").value());
    EXPECT_EQ(download(host + "/images/collectibles_HD/" + collectible.filename().string()).body,
              files::read(collectible).value());
    EXPECT_TRUE(Bitmap::decode(download(host + "/images/fb_silhouette.png").body));

    // Tries to leave the images folder plainly and percent-encoded, asks for a file outside it,
    // hides an ending behind an encoded zero byte, and names a missing picture and another
    // version's configuration.
    for (const char* path : {"/images/../atlases/ui.png", "/images/%2e%2e/atlases/ui.png", "/atlases/ui.png",
                             "/images/fb_silhouette.png%00.png", "/images/none.png", "/v12/config.json"}) {
        // Any refusal will do; what matters is that no file is served.
        EXPECT_GE(download(host + path).status, 400) << path;
    }
}

}  // namespace
}  // namespace test
