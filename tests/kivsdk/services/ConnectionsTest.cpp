// Contacts, groups and turn-based games, against scripted answers.
#include <gmock/gmock.h>

#include "kivsdk/services/AppService.h"
#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/GroupService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/MultiplayerGameService.h"
#include "kivsdk/services/UserService.h"
#include "support/kivsdk/TestSdk.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hands the service one parsed record, as an answer would, and returns the contact it keeps. A
// record whose id is already stored updates that same object, which is why tests can hold on to an
// earlier result and see later records in it.
Ptr<KivDuo> contact(const std::string& record) {
    return Kiv::duoService().processDuoData(json(record), true);
}

// Gives the stored user for an id, the same object for the same id, so the matchers below can
// compare pointers.
Ptr<KivUser> user(const std::string& id) {
    return Kiv::userService().processUserData({{"userId", id}});
}

using ContactTest = ScriptedPlayerTest;

TEST_F(ContactTest, AnInvitedPersonBecomesAUser) {
    // A record with neither a user id nor an invitation identifier names nobody and yields null.
    EXPECT_EQ(contact(R"({"id": "nobody"})"), nullptr);
    const auto invited = contact(R"({"id": "c", "viaUserIdentifier": "email_a@x.fr"})");
    const auto pending = invited->user();
    // The pending user's id keeps the identifier whole behind "pending_", while email() returns
    // the part after "email_". With no user id known yet, no fetch may go out.
    EXPECT_EQ(pending->id(), "pending_email_a@x.fr");
    EXPECT_EQ(invited->email(), "a@x.fr");
    EXPECT_EQ(invited->phoneNumber(), "");
    EXPECT_EQ(invited->viaMeIdentifier(), "kivId_me");
    EXPECT_EQ(countSent("/get"), 0u);

    // The invitation is now tied to a real user. The object held in `invited` changes in place,
    // and the displayed list shows user 1 instead of the pending one.
    contact(R"({"id": "c", "userId": "1", "viaUserIdentifier": "phoneNumber_555"})");
    EXPECT_EQ(invited->phoneNumber(), "555");
    EXPECT_THAT(Kiv::duoService().getCachedDisplayedContactList(), ElementsAre(user("1")));
    // Two contacts may lead to one user, who then lists both. The one without an invitation
    // identifier becomes the default, although it came second.
    const auto direct = contact(R"({"id": "d", "userId": "1"})");
    EXPECT_THAT(user("1")->duos(), ElementsAre(invited, direct));
    EXPECT_EQ(user("1")->defaultDuo(), direct);
}

TEST_F(ContactTest, ANamelessUserIsFetchedOnce) {
    network->script("/user/1/get", R"({"userId": "1", "contactId": "c", "firstName": "Bob"})");
    // The record brings just ids, so the service asks for the user's data by itself; the clock is
    // moved on so that the request can go out and be answered.
    const auto nameless = contact(R"({"id": "c", "userId": "1"})");
    advance(1s);
    EXPECT_EQ(countSent("/user/1/get"), 1u);
    EXPECT_EQ(nameless->user()->profile()->firstName(), "Bob");
}

TEST_F(ContactTest, BlockingFollowsTheBackendAndRemovalTakesTheChatAndGames) {
    DuoService& service = Kiv::duoService();
    // The second game entry has no appId. It is logged and skipped without spoiling the rest of
    // the record, so two entries give one game.
    network->script("/contact/get", R"({"user": {"1": {"username": "bob"}}, "contact": {"c": {"userId": "1",
        "games": [{"appId": "Tessivo"}, {}], "chat": {"latestMessage": {"sentAt": 1, "fromUserId": "1", "type": "text"}}}}})");
    const auto bob = await(service.createDuoFromId("kivId_1")).value();
    EXPECT_EQ(bob->user()->games().size(), 1u);
    EXPECT_TRUE(device->logged("null game created"));

    await(service.blockDuo(bob));
    // Blocking a contact that is already blocked sends nothing, hence the single request counted
    // below.
    await(service.blockDuo(bob));
    EXPECT_EQ(countSent("/contact/id/c/block"), 1u);
    network->script("/unblock", R"({"error": "SERVER_ERROR"})");
    // The refused request leaves the contact blocked: local state follows the backend's answer,
    // not the call.
    await(service.unblockDuo(bob));
    EXPECT_THAT(service.getBlockedContactList(), ElementsAre(bob->user()));

    // An answer that comes after the deletion must not bring the contact back.
    network->script("/unblock", "{}");
    const auto unblocking = service.unblockDuo(bob);
    service.deleteDuo("c");
    await(unblocking);
    // The contact is held in several places, so its removal is checked in the contact store, the
    // user's own list, the chats and the games.
    EXPECT_THAT(service.getCachedDuos(), IsEmpty());
    EXPECT_THAT(bob->user()->duos(), IsEmpty());
    EXPECT_THAT(Kiv::chatService().getCachedChats(), IsEmpty());
    EXPECT_THAT(Kiv::multiplayerGameService().getCachedGames(), IsEmpty());
}

TEST_F(ContactTest, SuggestionsKeepTheirPlacesAndEndAtLogout) {
    DuoService& service = Kiv::duoService();
    int changes = 0;
    service.updatedSuggestedContacts.add(unowned, [&changes] { ++changes; });
    network->script("/suggestion/list", R"({"suggested": {"1": {}, "2": {}}})");
    await(service.fetchSuggestedContacts());
    // The second fetch brings the same two suggestions, so listeners hear of one change, not two.
    await(service.fetchSuggestedContacts());
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(await(service.ignoreSuggestedContact(user("9"))).code(), "NOT_A_SUGGESTED_CONTACT");
    // The answer writes 3 ahead of 2, but 2 was already on the list and keeps its place, so the
    // newcomer goes behind it.
    network->script("/suggestion/1/delete", R"({"suggested": {"3": {}, "2": {}}})");
    await(service.ignoreSuggestedContact(user("1")));
    EXPECT_THAT(service.suggestedContacts(), ElementsAre(user("2"), user("3")));
    EXPECT_EQ(service.suggestedContactsCount(), 2);

    // Logout has to empty the list even when the count already reads zero.
    service.setSuggestedContactsCount(0);
    await(Kiv::loginService().logOut());
    EXPECT_THAT(service.suggestedContacts(), IsEmpty());
}

TEST_F(ContactTest, IdsFromAnswersStayInOneSegmentOfThePath) {
    // These ids hold characters that would change the path if copied as they are: "/" would open a
    // new segment and "?" would start the query. In the expected paths they appear as %2F and %3F,
    // and the id "../group/g" stays one segment.
    const auto odd = contact(R"({"id": "../group/g", "userId": "a/b", "chat": {"nbUnread": 1,
        "latestMessage": {"sentAt": 1, "fromUserId": "a/b", "type": "text"}}})");
    const auto group = Kiv::groupService().processGroupData(json(R"({"groupId": "g?x=1", "chat": {}})"));
    // Pairs a call with the path it must request. The calls are stored as functions so that each
    // one runs just before its check, when its request is the last one sent.
    const std::pair<std::function<void()>, std::string> calls[] = {
        {[&] { await(Kiv::duoService().blockDuo(odd)); }, "contact/id/..%2Fgroup%2Fg/block"},
        {[&] { await(Kiv::duoService().reportUser(odd->user(), "spam")); }, "user/a%2Fb/report"},
        {[&] { await(Kiv::chatService().markAsRead(odd->chat())); }, "contact/id/..%2Fgroup%2Fg/message/read"},
        {[&] { await(Kiv::groupService().updateTopicForGroup(group, "t")); }, "group/g%3Fx%3D1/update"},
        {[&] { await(Kiv::groupService().leaveGroup(group)); }, "group/g%3Fx%3D1/leave"},
    };
    for (const auto& [call, path] : calls) {
        call();
        EXPECT_EQ(network->sent().back().url, "https://sdk.test/api/" + path);
    }

    // Escaping cannot help with ids that are just "." or "..", since they contain nothing to
    // escape and mean the current or parent folder when they fill a segment. Such calls must fail
    // before a request is sent, so the total count stays the same.
    const auto dots = contact(R"({"id": "..", "userId": "1"})");
    const auto dot = Kiv::groupService().processGroupData(json(R"({"groupId": ".", "chat": {}})"));
    const size_t sent = countSent("");
    EXPECT_EQ(await(Kiv::duoService().blockDuo(dots)).code(), "INVALID_INPUT");
    EXPECT_EQ(await(Kiv::chatService().updateChatNotificationSettings(dots->chat(), false)).code(), "INVALID_INPUT");
    EXPECT_EQ(await(Kiv::groupService().leaveGroup(dot)).code(), "INVALID_INPUT");
    EXPECT_EQ(countSent(""), sent);
    // The refused departure must not drop the group from the cache.
    EXPECT_EQ(Kiv::groupService().getCachedGroupById("."), dot);
}

struct GroupTest : ScriptedPlayerTest {
    Ptr<KivGroup> group(const std::string& record) { return service.processGroupData(json(record), true); }
    GroupService& service = Kiv::groupService();
};

TEST_F(GroupTest, MembersAndTopicFollowTheRecords) {
    int topicChanges = 0;
    service.groupTopicChanged.add(unowned, [&topicChanges] { ++topicChanges; });
    // Group records are keyed by "groupId"; one with a plain "id" yields null.
    EXPECT_EQ(group(R"({"id": "g"})"), nullptr);
    const auto ours = group(R"({"groupId": "g", "userIds": ["a"], "pendingIdentifiers": ["email_x"]})");
    EXPECT_EQ(ours->topic(), "");
    group(R"({"groupId": "g", "userIds": ["a"], "pendingIdentifiers": []})");
    group(R"({"groupId": "g", "userIds": ["b", "a"], "options": {"canEditTopic": true}})");
    // No record gives a topic, and neither a nor b has a name to build one from. Two records
    // arrive after the first, yet the signal fires once: it reports a changed topic, not a
    // processed record.
    EXPECT_EQ(ours->topic(), "No Chat Members");
    EXPECT_EQ(topicChanges, 1);
    // The last record lists b first, but a was a member before and stays ahead.
    EXPECT_THAT(ours->users(), ElementsAre(user("a"), user("b")));
    EXPECT_TRUE(ours->canEditTopic());

    const auto larger = group(R"({"groupId": "a-larger-one", "userIds": ["a", "b", "me"]})");
    // The first lookup ignores the order of the users and picks the group of just these two. The
    // second returns both groups, as the larger one also contains a and b.
    EXPECT_EQ(service.getCachedGroupWithUsers({user("b"), user("a")}), ours);
    EXPECT_THAT(service.getCachedGroupsWithUsers({user("a"), user("b")}), ElementsAre(larger, ours));
}

TEST_F(GroupTest, AGroupIsCreatedRenamedAndLeft) {
    // A group without members is refused at once, so the outcome is read without waiting.
    EXPECT_TRUE(Outcome(service.createGroup()).failed());
    network->script("/group/create", R"({"group": {"groupId": "g", "topic": "Luck", "userIds": ["me", "a"]}})");
    const auto created = await(service.createGroup({user("a"), user("pending_email_x")}, {}, "Luck")).value();
    // The pending user has no real id and must be left out of userIds.
    EXPECT_EQ(lastSent("/group/create", "userIds"), R"(["a"])");

    // The answer has no userIds, which leaves the members known so far in place: me and a, plus
    // the invited email_x, make 3.
    network->script("/group/g/add", R"({"group": {"groupId": "g", "pendingIdentifiers": ["email_x"]}})");
    EXPECT_EQ(await(service.inviteUsersAndIdsToGroup(created, {}, {"email_x"})).value()->memberCount(), 3);
    network->script("/group/g/update", R"({"error": "SERVER_ERROR"})");
    EXPECT_TRUE(await(service.updateTopicForGroup(created, "Gifts")).failed());
    // Unlike unblocking, a rename is applied locally and stays even when the backend refuses it.
    EXPECT_EQ(created->topic(), "Gifts");

    // Makes sure that leaving is tried on a group without a chat, so that leaveGroup has to cope
    // with null.
    ASSERT_EQ(created->chat(), nullptr);
    await(service.leaveGroup(created));
    EXPECT_THAT(service.getCachedGroups(), IsEmpty());
}

struct MultiplayerTest : ScriptedPlayerTest {
    void SetUp() override {
        startAsScriptedPlayer();
        bob = contact(R"({"id": "c", "userId": "bob"})");
    }
    // The app and contact are fixed, so repeated calls concern one game id, "c:ZindyKiv", and
    // differ just in the raw state.
    Ptr<KivMultiplayerGame> gameIn(const std::string& state) {
        return service.addGame({{"appId", "ZindyKiv"}, {"state", state}}, bob, "test");
    }

    MultiplayerGameService& service = Kiv::multiplayerGameService();
    Ptr<KivDuo> bob;
};

TEST_F(MultiplayerTest, TheTurnIsReadFromTheRawState) {
    // Raw states name the player whose turn it is, and the result is seen from "me". A bare
    // "canNudge" names nobody and reads as a plain opponent's turn; the nudge counts when it
    // follows "turn_bob".
    const std::pair<std::string, std::string> cases[] = {
        {"turn_me", "myTurn"},        {"turn_me_firstTurn", "myTurnNew"},         {"turn_bob", "opponentTurn"},
        {"canNudge", "opponentTurn"}, {"turn_bob_canNudge", "opponentTurnNudge"}, {"deletedBy_bob", "deleted"},
    };
    for (const auto& [raw, state] : cases) EXPECT_EQ(gameIn(raw)->state(), state) << raw;
}

TEST_F(MultiplayerTest, AGameIsCreatedNudgedAndDeleted) {
    EXPECT_TRUE(Outcome(service.createOrUpdateGame(bob, "opponentTurn")).failed());
    network->script("/game/update",
                    R"({"update": {"game": {"c": {"state": "turn_bob_canNudge", "data": {"scores": {"me": 4}}}}}})");
    // The state goes out in its raw form, "turn_me", but the game returned is built from the
    // answer. Scores are looked up by user id, so bob, who has no entry, gets 0.
    const auto game = await(service.createOrUpdateGame(bob, "myTurnNew")).value();
    EXPECT_EQ(lastSent("game.test/api/game/update", "state"), "turn_me");
    EXPECT_EQ(game->id(), "c:ZindyKiv");
    EXPECT_EQ(game->myScore(), 4u);
    EXPECT_EQ(game->opponentScore(), 0u);

    // A nudge uses up the right to nudge: "turn_bob_canNudge" is sent back as "turn_bob", with the
    // game data unchanged, and a notification goes to the opponent.
    EXPECT_EQ(await(service.nudgeGame(game, "Your turn")).value(), game);
    EXPECT_EQ(lastSent("/game/update", "state"), "turn_bob");
    EXPECT_EQ(lastSent("/game/update", "data"), R"({"scores":{"me":4}})");
    EXPECT_EQ(lastSent("/notification/send", "recipientId"), "bob");

    // Deletion is sent as a state update that names who deleted the game, which then leaves both
    // the contact and the cache.
    await(service.deleteGame(game));
    EXPECT_EQ(lastSent("/game/update", "state"), "deletedBy_me");
    EXPECT_THAT(bob->games(), IsEmpty());
    EXPECT_THAT(service.getCachedGames(), IsEmpty());
}

TEST_F(MultiplayerTest, AListingFetchesUnknownContactsAndDropsStaleGames) {
    const auto stale = gameIn("turn_me");
    // The listing names contact d, which is unknown here and has to be fetched before its game can
    // have an opponent. It does not name bob's contact c, so the game stored for c must go.
    network->script("/game/list", R"({"update": {"game": {"d": {"state": "turn_me"}}}})");
    network->script("/contact/get", R"({"contact": {"d": {"userId": "dan"}}})");
    const auto listed = await(service.getGames()).value();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->opponent(), user("dan"));
    await(service.getGames());
    EXPECT_EQ(service.getCachedGames(), listed);

    // This app has its own host and token, and its listing must be sent there with that token
    // instead of the player's.
    const auto other = Kiv::appService().processAppData(
        json(R"({"id": "Tessivo", "host": "other.test", "authToken": "theirs", "openUrls": ["installed://"]})"));
    network->script("other.test/api/games/list", R"({"games": [{"contactId": "c", "userId": "bob"}]})");
    const auto legacy = await(service.getGames(nullptr, other)).value().at(0);
    EXPECT_EQ(lastSent("/games/list", "authToken"), "theirs");
    // The link joins the app's own scheme, the opponent, the player and the id of the calling app.
    EXPECT_EQ(legacy->openURL(), "installed://challenge/bob/?userId=me&appId=ZindyKiv");
    EXPECT_TRUE(Outcome(service.deleteGame(legacy)).failed());
    EXPECT_TRUE(Outcome(service.getGames(nullptr, Kiv::appService().getCachedApp("Ostrelle"))).failed());
}

TEST_F(MultiplayerTest, AListingStoresNoGameForAContactThatWasDeletedMeanwhile) {
    network->script("/multiplayerGame/contact/c/list", R"({"update": {"game": {"c": {"appId": "Tessivo"}}}})");
    EXPECT_EQ(await(service.getGames(bob)).value().at(0)->connection(), bob);

    // Left unawaited so that the contact is deleted before the answer is handled. The listing
    // still succeeds, but a game without its contact must not be stored.
    const auto listing = service.getGames(bob);
    Kiv::duoService().deleteDuo("c");
    EXPECT_TRUE(await(listing).succeeded());
    EXPECT_THAT(service.getCachedGames(), IsEmpty());
}

}  // namespace
}  // namespace test
