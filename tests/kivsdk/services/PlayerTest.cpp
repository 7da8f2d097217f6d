// The player's road through the SDK, against the stand-in servers: login, saves, restarts and logout.
#include <gmock/gmock.h>

#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/ClientService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/TrackingService.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/services/models/KivApp.h"
#include "platform/core/Text.h"
#include "support/kivsdk/TestSdk.h"
#include "support/standin/StandIn.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A save with queued events travels as a batch; one without them goes to the plain path, which
// also serves as the key of the save's part inside a batch answer.
constexpr auto BATCHED_SAVE = "/batching/saveAndTrack/batch";
constexpr auto PLAIN_SAVE = "/models/set";

// One run of the SDK together with its servers. It is no test fixture itself, so a test body or a
// child process can create it as an ordinary object.
struct Launch : TestSdk {
    // Signs in by name, and the same name leads to the same account, so a test can log out and
    // come back as Ann. A failed ASSERT leaves just this helper; the calling test runs on.
    void signIn(const std::string& name = "Ann Lee") {
        ann = servers.account(name);
        facebook->token = ann.facebookToken;
        ASSERT_TRUE(await(Kiv::loginService().loginWithFacebook()).succeeded());
        ASSERT_TRUE(await(Kiv::clientInit({})).succeeded());
    }
    void start() {
        configure();
        signIn();
    }
    // With an event queued, so that the save is a batched one.
    std::string save(int luck) {
        Kiv::tracking().trackEvent("tap", {{"luck", luck}});
        // Returns the outcome as text, "(succeeded)" or an error code, so that both can be
        // compared alike.
        return await(Kiv::accountService().updateMe({{"luck", luck}, {"sessionData", {{"ID", "device"}}}})).code();
    }
    // Leaves the client with a save that the backend did not receive. Later tests rely on it being
    // kept and sent again on the plain path.
    void loseSave(int luck) {
        network->inject(BATCHED_SAVE, {.unreachable = true}, 2);
        ASSERT_EQ(save(luck), "ioError");
    }
    // The batch parameter is JSON text keyed by request path. Names are returned in the order
    // sent, duplicates included, because tests check both.
    std::vector<std::string> eventsOfLastSave() const {
        std::vector<std::string> names;
        const Json batch = json(lastSent(BATCHED_SAVE, "batch"));
        for (const Json& event : batch["/tracking/event/batch"]["eventData"]) names.push_back(event["eventName"]);
        return names;
    }

    StandIn servers{*this};
    StandIn::Account ann;
};

// Adds the fixture base for tests that need a single launch.
struct PlayerTest : testing::Test, Launch {};

// Returns right after the removal, so the walk does not go on over a changed folder. Reaching the
// end fails the test, which would otherwise run with the database still there.
void removeDatabase() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testFolder() / "device")) {
        if (entry.path().filename() == KivSdkStorageConstants::DB_KEY) return void(files::remove(entry.path()));
    }
    FAIL() << "There is no database.";
}

// Runs in a process of its own, so that nothing in memory reaches the next launch and what comes
// back must have been stored on the device or by the servers.
void saveInFirstLaunch() {
    inOwnProcess([] {
        Launch app;
        app.start();
        EXPECT_EQ(app.save(500), "(succeeded)");
        app.settle();
    });
}

TEST(PlayerAcrossLaunches, IsCreatedSavesAndComesBackWithoutNetwork) {
    inOwnProcess([] {
        Launch app;
        EXPECT_EQ(app.configure().value(), nullptr);
        app.facebook->token = app.servers.facebookToken("Ann Lee");
        // Ann has a Facebook identity but no account yet. Login reports this as an error, and
        // creating the user is a separate step.
        EXPECT_EQ(app.await(Kiv::loginService().loginWithFacebook()).code(), "USER_NOT_FOUND");
        const auto me = app.await(Kiv::loginService().createUserWithFacebook()).value();
        ASSERT_EQ(Kiv::me(), me);
        EXPECT_TRUE(me->account()->isNewAppUser());
        ASSERT_TRUE(app.await(Kiv::clientInit({})).succeeded());
        EXPECT_EQ(app.save(500), "(succeeded)");

        const auto bob = app.servers.account("Bob");
        EXPECT_TRUE(app.await(Kiv::userService().findUsersByFacebookIds({bob.facebookId})).succeeded());
        // The repeated name checks that equal events are not merged while they wait for the next
        // launch.
        for (const auto name : {"first", "twice", "twice"}) Kiv::tracking().trackEvent(name);
        app.settle();
    });

    Launch app;
    // The network is cut off before configuring, so the player, luck 500 and the friend Bob can
    // come from the device alone.
    app.network->inject("", {.unreachable = true});
    const auto me = app.configure().value();
    ASSERT_TRUE(me);
    EXPECT_TRUE(Kiv::initialize().isComplete());
    // The anonymous name shortens the surname: "Ann Lee" becomes "Ann L.".
    EXPECT_EQ(me->profile()->anonName(), "Ann L.");
    EXPECT_EQ(me->getData("luck"), 500);
    ASSERT_EQ(Kiv::duoService().getCachedDuos().size(), 1u);
    EXPECT_EQ(Kiv::duoService().getCachedDuos()[0]->user()->profile()->firstName(), "Bob");

    // The restored token, host and events serve the next save.
    app.network->heal();
    EXPECT_EQ(app.save(600), "(succeeded)");
    // Events kept from the first launch go ahead of this launch's sessionStart, and the tap queued
    // by save() comes last.
    EXPECT_THAT(app.eventsOfLastSave(), ElementsAre("first", "twice", "twice", "sessionStart", "tap"));
    EXPECT_EQ(app.servers.saveOf(app.servers.account("Ann Lee"))["luck"], 600);
}

TEST(PlayerAcrossLaunches, ComesBackFromThePlayerFileWhenTheDatabaseIsGone) {
    saveInFirstLaunch();
    removeDatabase();

    Launch app;
    ASSERT_TRUE(app.configure().value());
    // The player file is enough to give a player at once, but not to complete initialization as
    // the database did. The saved game is then fetched from the backend.
    EXPECT_FALSE(Kiv::initialize().isComplete());
    ASSERT_TRUE(app.await(Kiv::clientInit({})).succeeded());
    EXPECT_EQ(app.await(Kiv::accountService().getMe(true)).value()->getData("luck"), 500);
}

TEST(PlayerAcrossLaunches, IsForgottenWhenTheTokenCannotBeUnsealed) {
    saveInFirstLaunch();
    removeDatabase();

    Launch app;
    // Storage is edited before configure(), which is where the player is read. A token that cannot
    // be unsealed must lead to no player at all, not to one without a token.
    Json player = Kiv::storage().loadObject(KivSdkStorageConstants::ME_BASE_DATA_KEY);
    player["authToken"] = "sealed by another installation";
    Kiv::storage().storeObject(KivSdkStorageConstants::ME_BASE_DATA_KEY, player);
    EXPECT_EQ(app.configure().value(), nullptr);
}

TEST_F(PlayerTest, NoLogLineOrFileHoldsAToken) {
    start();
    save(1);
    await(Kiv::accountService().getMe(true));
    // The push itself carries the token, so logging it unmasked would show up in the search.
    // Waiting for its log line makes sure that the case really occurred.
    servers.publish(ann, {{"user", {{"userId", ann.userId}, {"authToken", Kiv::authToken()}}}});
    ASSERT_TRUE(runUntil([&] { return device->logged("RealTime Data"); }));
    settle();

    std::string everything = text::join(device->logLines, "\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testFolder() / "device")) {
        if (entry.is_regular_file()) everything += files::read(entry.path()).value();
    }
    // Shows that the collected text has real content; without this, the two checks for absence
    // would also pass on an empty string.
    EXPECT_TRUE(text::contains(everything, "table_KivAccount"));
    EXPECT_FALSE(text::contains(everything, Kiv::authToken()));
    EXPECT_FALSE(text::contains(everything, ann.facebookToken));
}

TEST_F(PlayerTest, ALostSaveIsSentAgainBeforeTheNextOne) {
    start();
    loseSave(1);
    EXPECT_TRUE(isAbsent(member(servers.saveOf(ann), "luck")));

    // While offline, the lost save cannot be sent again either, so the new one must not overtake
    // it: no further batch goes out.
    ports->connected = false;
    network->inject(PLAIN_SAVE, {.unreachable = true}, 1);
    const size_t batches = countSent(BATCHED_SAVE);
    EXPECT_EQ(save(2), "NOT_CONNECTED_ERROR");
    EXPECT_EQ(countSent(BATCHED_SAVE), batches);

    ports->connected = true;
    EXPECT_EQ(save(3), "(succeeded)");
    // The plain request carries the lost luck 1, and the batch that follows brings 3, so the
    // backend ends with the newest value. The taps of all three saves arrive together, because
    // failed saves keep their events queued.
    EXPECT_THAT(lastSent(PLAIN_SAVE, "update"), HasSubstr(R"("luck":1)"));
    EXPECT_EQ(servers.saveOf(ann)["luck"], 3);
    EXPECT_EQ(std::ranges::count(eventsOfLastSave(), "tap"), 3);

    // Once delivered, the lost save is forgotten: the next save causes no further plain request
    // and carries just its own tap.
    const size_t resends = countSent(PLAIN_SAVE);
    EXPECT_EQ(save(4), "(succeeded)");
    EXPECT_EQ(countSent(PLAIN_SAVE), resends);
    EXPECT_THAT(eventsOfLastSave(), ElementsAre("tap"));
}

TEST_F(PlayerTest, ALostSaveIsDroppedOnceRejectedAndAtLogout) {
    start();
    loseSave(1);
    // A save from elsewhere is now newer than the lost one, so sending that again is rejected.
    // Fetching the player afterwards brings the client up to date, and 71 goes through.
    servers.plantSave(ann, {{"luck", 70}});
    EXPECT_EQ(save(2), "TIMESTAMP_MISMATCH");
    await(Kiv::accountService().getMe(true));
    EXPECT_EQ(save(71), "(succeeded)");

    loseSave(72);
    await(Kiv::loginService().logOut());
    signIn();
    EXPECT_EQ(save(73), "(succeeded)");
    // The single plain request is the rejected one from above. Neither save 71 nor save 73 caused
    // another, so the loss of 72 ended with the logout.
    EXPECT_EQ(countSent(PLAIN_SAVE), 1u);
}

TEST_F(PlayerTest, EachSavedKeyReplacesTheStoredOneWhole) {
    start();
    const auto saveState = [&](const char* state) { return await(Kiv::accountService().updateMe(json(state))).code(); };
    saveState(R"({"luck": 5, "friends": [{"id": "a", "sent": 3}, {"id": "b"}]})");
    // Taken before the next save tries to set "meta" to 1: the request must still carry the SDK's
    // own value.
    const Json meta = Kiv::me()->getData("meta");

    // The first of these has no event to carry; the second has.
    EXPECT_EQ(saveState(R"({"luck": 0, "friends": [{"id": "b"}, {"id": "a", "sent": 3}], "meta": 1})"), "(succeeded)");
    EXPECT_EQ(json(lastSent(PLAIN_SAVE, "update"))["user"][ann.userId]["data"]["meta"], meta);
    EXPECT_EQ(Kiv::me()->getData("luck"), 0);
    EXPECT_EQ(Kiv::me()->getData("friends"), json(R"([{"id": "b"}, {"id": "a", "sent": 3}])"));

    Kiv::tracking().trackEvent("tap");
    saveState(R"({"friends": [{"id": "c"}, {"id": "b"}]})");
    EXPECT_EQ(Kiv::me()->getData("friends"), json(R"([{"id": "c"}, {"id": "b"}])"));

    // The same holds when the saved game is read back.
    servers.plantSave(ann, json(R"({"luck": 0, "friends": [{"id": "b", "sent": 0}, {"id": "c", "sent": 2}]})"));
    ASSERT_TRUE(await(Kiv::accountService().getMe(true)).succeeded());
    EXPECT_EQ(Kiv::me()->getData("friends"), json(R"([{"id": "b", "sent": 0}, {"id": "c", "sent": 2}])"));
}

TEST_F(PlayerTest, ASaveAnswerCannotWriteOtherFieldsAndMustNameThePlayer) {
    start();
    const std::string token = Kiv::authToken();
    // The entry stands under the player's own id and is accepted, but its id and isAnonymous
    // fields lie outside "data" and must not be taken over.
    const Json entry = json(R"({"id": "thief", "isAnonymous": true, "data": {"luck": 9}})");
    network->script(BATCHED_SAVE, stringify({{PLAIN_SAVE, {{"update", {{"user", {{ann.userId, entry}}}}}}}}));
    EXPECT_EQ(save(9), "(succeeded)");
    // The same rule for account data: the known setting showGender is applied, while a token
    // placed among the settings is ignored.
    Kiv::accountService().processMeData(
        {{"id", ann.userId}, {"privacySettings", {{"authToken", "stolen"}, {"showGender", true}}}});
    ASSERT_EQ(Kiv::me()->id(), ann.userId);
    EXPECT_FALSE(Kiv::me()->isAnonymous());
    EXPECT_EQ(Kiv::authToken(), token);
    EXPECT_TRUE(Kiv::me()->account()->showGender());

    // An answer without an entry for the player does not confirm the save, so it counts as a
    // failure even though it reports no error.
    network->script(BATCHED_SAVE, R"({"/models/set": {"update": {}}})");
    EXPECT_EQ(save(10), "SERVER_ERROR");
}

TEST_F(PlayerTest, LogoutSendsTheEventsOnceAndForgetsThePlayerEvenIfItFails) {
    start();
    // Read before the logout, which forgets it locally; the logout request must still carry it.
    const std::string token = Kiv::authToken();
    Kiv::tracking().trackEvent("farewell");
    // Still open when the logout starts, so that its purge can be checked below.
    const Outcome fetch(Kiv::accountService().getMe());
    int loggedOut = 0;
    Kiv::loginService().loggedOut.add(unowned, [&loggedOut] { ++loggedOut; });
    network->script("/logout", R"({"error": "SERVER_ERROR"})");

    const auto logout = Kiv::loginService().logOut();
    // The player is gone as soon as the call returns, before the backend has answered with its
    // error.
    EXPECT_EQ(Kiv::me(), nullptr);
    EXPECT_EQ(await(logout).code(), "SERVER_ERROR");
    settle();
    EXPECT_EQ(loggedOut, 1);
    EXPECT_EQ(fetch.code(), "REQUEST_PURGED");
    EXPECT_EQ(lastSent("/logout", "authToken"), token);
    EXPECT_THAT(lastSent("/tracking/event/batch", "eventData"), HasSubstr("farewell"));
    EXPECT_FALSE(Kiv::storage().exists(KivSdkStorageConstants::ME_BASE_DATA_KEY));
    EXPECT_FALSE(Outcome(Kiv::accountService().updateMe(Json::object())).error().hasValue());

    Kiv::tracking().trackEvent("later");
    settle();
    // The farewell event went out with the logout and must not be repeated in a later batch.
    EXPECT_THAT(lastSent("/tracking/event/batch", "eventData"), Not(HasSubstr("farewell")));
    // Without a player, a logout succeeds at once and still notifies listeners, but sends no
    // request.
    EXPECT_TRUE(Outcome(Kiv::loginService().logOut()).succeeded());
    EXPECT_EQ(loggedOut, 2);
    EXPECT_EQ(countSent("/logout"), 1u);
}

TEST_F(PlayerTest, FriendsAreFoundByFacebookIdAndFetchedWithTheirLevels) {
    start();
    const auto bob = servers.account("Bob");
    servers.plantSave(bob, {{"levelInt", 7}});
    const auto found = await(Kiv::userService().searchUserByFacebookID(bob.facebookId)).value();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->defaultDuo()->facebookID(), bob.facebookId);

    Json levelWhenAnnounced;
    // Reads the level inside the listener, because it has to be in place before the update is
    // announced, not just after the call ends.
    found->updated().add(unowned, [&](const Ptr<KivModel>& user) { levelWhenAnnounced = user->getData("levelInt"); });
    // Asked for both with true, the service leaves the player out. Asked for the player alone, it
    // returns the object of Kiv::me(), which is not among the cached users.
    EXPECT_THAT(await(Kiv::userService().getUsers({ann.userId, bob.userId}, true)).value(), ElementsAre(found));
    EXPECT_EQ(levelWhenAnnounced, 7);
    EXPECT_THAT(await(Kiv::userService().getUsers({ann.userId})).value(), ElementsAre(Kiv::me()));
    EXPECT_THAT(Kiv::userService().getCachedUsers(), ElementsAre(found));
    EXPECT_EQ(await(Kiv::userService().findUsersByFacebookIds({"nobody"})).code(), "INVALID_INPUT");
    // Server time is in seconds and the clock in milliseconds, hence the division; one second of
    // difference is allowed.
    EXPECT_NEAR(await(Kiv::client().serverTime()).value(), clock->wallTime() / 1000.0, 1);
}

TEST_F(PlayerTest, ARealtimePushReachesTheStore) {
    start();
    settle();
    // The user is unknown until now, so both the entry and the name must come from the push.
    servers.publish(ann, json(R"({"user": {"userId": "u9", "firstName": "Zoe"}})"));
    ASSERT_TRUE(runUntil([] { return Kiv::userService().getCachedUserById("u9") != nullptr; }, 2s));
    EXPECT_EQ(Kiv::userService().getCachedUserById("u9")->profile()->firstName(), "Zoe");
}

TEST_F(PlayerTest, ALogoutThatIsAnsweredLateLeavesTheNextPlayerAlone) {
    start();
    // The delay keeps the first logout open while Bob signs in, so its answer arrives in the
    // middle of his session.
    network->inject("/logout", {.delay = 5s});
    const auto logout = Kiv::loginService().logOut();
    Kiv::setRefresh(true);
    Kiv::client().setUpdateTime("t1");
    signIn("Bob");
    Kiv::duoService().setSuggestedContactsCount(3);
    // Confirms that the logout is still open; otherwise the checks below would prove nothing.
    ASSERT_FALSE(logout.isComplete());
    await(logout);

    // The late answer must not clear what now belongs to Bob: the realtime connection, the
    // suggestion count, the user id in tracked links and the periodic refresh, which is given two
    // minutes to show up.
    EXPECT_TRUE(Kiv::realTime().isRunning());
    EXPECT_EQ(Kiv::duoService().suggestedContactsCount(), 3);
    EXPECT_THAT(Kiv::tracking().addTrackingToURL("page", ""), HasSubstr("source_userId=" + Kiv::me()->id()));
    EXPECT_TRUE(runUntil([&] { return countSent("/client/refresh") > 0; }, 2min));
}

}  // namespace
}  // namespace test
