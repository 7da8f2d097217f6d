// Client initialization, realtime pushes, users, Facebook profiles and tracking, against scripted answers.
#include <gmock/gmock.h>

#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/ClientService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/FacebookService.h"
#include "kivsdk/services/GroupService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/NotificationService.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/TrackingService.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/services/tracking/ITracker.h"
#include "kivsdk/utils/StorageManager.h"
#include "support/kivsdk/TestSdk.h"

namespace test {
namespace {

using testing::ElementsAre;

using ClientTest = ScriptedPlayerTest;

TEST_F(ClientTest, InitializationReplacesOnlyTheListsThatItBrings) {
    initializeWith(R"({"groups": {"g": {"groupId": "g"}}, "contacts": {"a": {"userId": "1"}, "b": {"userId": "2"}},
        "app": {"Tessivo": {"openUrls": ["missing:", "installed:"]}}, "availableAppIds": ["Tessivo", "Branwick"]})");
    EXPECT_EQ(lastSent("/client/init", "fields"), R"(["app"])");
    // `lastSent` writes "(none)" for a variable that the request did not carry.
    EXPECT_EQ(lastSent("/client/init", "deviceToken"), "(none)");
    // The first address that the device can open is taken, so "missing:" is passed over.
    EXPECT_EQ(Kiv::appService().getCachedAppsAvailableToDevice().at(0)->openURL(), "installed:");
    // Being listed as available is not enough: no record came for Branwick, so there is no such
    // app. Ostrelle is not in this answer at all and yet remains known.
    EXPECT_EQ(Kiv::appService().getCachedApp("Branwick"), nullptr);
    EXPECT_EQ(Kiv::appService().getCachedApp("Ostrelle")->authToken(), "my-token");

    initializeWith(R"({"contacts": {"b": {"userId": "2"}}})");
    // The answer has no "groups", which leaves the groups alone. It does have "contacts", and that
    // list replaces the old one, so the contact with user 1 is gone.
    EXPECT_EQ(Kiv::groupService().getCachedGroups().size(), 1u);
    EXPECT_THAT(Kiv::duoService().getCachedDuos(), ElementsAre(Kiv::duoService().getCachedDuoById("2")));

    // An empty list is still a list and clears the groups. The contact goes through "delete"
    // instead, where an id that is not known does no harm.
    initializeWith(R"({"groups": {}, "delete": {"contact": {"b": 1, "unknown": 1}}})");
    EXPECT_TRUE(Kiv::groupService().getCachedGroups().empty());
    EXPECT_TRUE(Kiv::duoService().getCachedDuos().empty());
}

TEST_F(ClientTest, RefreshTicksAtTheServersRateThroughFailuresUntilLogout) {
    Kiv::setRefresh(true);
    // The refresh rate is in milliseconds: no request may leave within 59 s, and the first is due
    // at 60 s.
    initializeWith(R"({"updateTime": "t1", "refreshRate": 60000, "groups": {"g": {"groupId": "g"}}})");
    network->script("/client/refresh", R"({"updateTime": "t2", "groups": {}})");
    advance(59s, 1s);
    EXPECT_EQ(countSent("/client/refresh"), 0u);
    advance(3s, 1s);
    EXPECT_EQ(lastSent("/client/refresh", "latestUpdateTime"), "t1");
    // The refresh carried an empty "groups", but a refresh only adds and updates; unlike an
    // initialization, it does not clear the list.
    EXPECT_EQ(Kiv::groupService().getCachedGroups().size(), 1u);

    network->script("/client/refresh", R"({"error": "SERVER_ERROR"})");
    Kiv::client().refresh();
    // The count rises from one to three: the call made by hand and one more tick, which the error
    // did not prevent.
    advance(65s, 1s);
    EXPECT_EQ(countSent("/client/refresh"), 3u);
    // The time "t2" came with the refresh that succeeded. The failed one must not lose it, or
    // changes would be missed or sent twice.
    EXPECT_EQ(lastSent("/client/refresh", "latestUpdateTime"), "t2");

    // This refresh is under way when the player logs out. It is the fourth and last request: its
    // end must not start the timer again.
    Kiv::client().refresh();
    await(Kiv::loginService().logOut());
    advance(5min, 1s);
    EXPECT_EQ(countSent("/client/refresh"), 4u);
}

TEST_F(ClientTest, FetchedAppsContactsAndGroupsComeWithTheirUsers) {
    network->script("/app/get", R"({"update": {"app": {"Tessivo": {"appName": "Songs"}}}})");
    EXPECT_EQ(await(Kiv::appService().getApp("Tessivo")).value()->displayName(), "Songs");
    EXPECT_EQ(lastSent("/app/get", "appIds"), R"(["Tessivo"])");

    // The user's id appears just as the key of the record. The users have to be taken in before
    // the contacts, so that the duo's user has a name without a request of its own.
    network->script("/contact/list", R"({"users": {"1": {"username": "bob"}}, "contacts": {"c": {"userId": "1"}}})");
    EXPECT_EQ(await(Kiv::duoService().getDuos(true)).value().at(0)->user()->profile()->userName(), "bob");
    EXPECT_EQ(lastSent("/contact/list", "includeChats"), "true");
    EXPECT_EQ(countSent("/user/1/get"), 0u);

    network->script("/group/list",
                    R"({"users": {"2": {"username": "eve"}}, "groups": {"g": {"groupId": "g", "userIds": ["2"]}}})");
    EXPECT_EQ(await(Kiv::groupService().getGroups()).value().at(0)->users().at(0)->profile()->userName(), "eve");
}

struct RealTimeTest : ScriptedPlayerTest {
    static constexpr auto POLL = "realtime.test/subscribe";

    void SetUp() override {
        startAsScriptedPlayer();
        // Each poll takes what is waiting and leaves nothing behind, so a pushed message is
        // delivered once. The script is set before the initialization, which brings the channels
        // and so starts the polling.
        network->script(POLL, [this](const HttpMessage&) {
            return Answer{R"({"cursor": "7", "messages": [)" + std::exchange(waiting, "") + "]}"};
        });
        initializeWith(R"({"channel": {"subscribeKey": "k", "channelNames": ["a", "b"]},
                           "contacts": {"c1": {"userId": "1"}, "c2": {"userId": "2"}}})");
    }
    void push(const std::string& entries) {
        waiting = entries;
        // Polls come about once a second, so this time includes at least one.
        advance(1500ms);
    }
    size_t pollsWithin(Millis time) {
        const size_t before = countSent(POLL);
        advance(time, 100ms);
        return countSent(POLL) - before;
    }

    std::string waiting;
};

TEST_F(RealTimeTest, DeletionsComeFirstAndStrayMessagesAreDropped) {
    // Three entries are to be ignored: a message that is not an object, one for a channel that was
    // not subscribed, and a deletion whose ids are not in a list. The last entry deletes c1 and
    // also brings it back with user 3; with the deletion done last, no such duo would remain.
    push(R"({"channel": "a", "message": "text"}, {"channel": "other", "message": {"delete": {"contact": ["c2"]}}},
            {"channel": "a", "message": {"delete": {"contact": "c2"}, "unknown": 1}},
            {"channel": "b", "message": {"contact": {"contactId": "c1", "userId": "3"}, "delete": {"contact": ["c1"]}}})");
    EXPECT_EQ(Kiv::duoService().getCachedDuoById("1"), nullptr);
    EXPECT_NE(Kiv::duoService().getCachedDuoById("2"), nullptr);
    EXPECT_NE(Kiv::duoService().getCachedDuoById("3"), nullptr);
    EXPECT_EQ(lastSent(POLL, "cursor"), "7");
}

TEST_F(ClientTest, TheLoggedAnswersKeepTheRealtimeChannelsSecret) {
    initializeWith(R"({"channel": {"subscribeKey": "k", "channelNames": ["secret-at-start"]}})");
    network->script("/realtime/subscribe", R"({"channel": {"channelNames": ["secret-after-subscribing"]}})");
    ASSERT_TRUE(await(Kiv::realTime().getRealTimeToken()).succeeded());
    // Finding the rest of the answer in the log shows that answers are logged at all; without this
    // check, the missing secret below would prove nothing.
    EXPECT_TRUE(device->logged(R"({"channel":{"subscribeKey":"k"}})")) << "the rest of the answer is logged";
    EXPECT_FALSE(device->logged("secret-"));
}

TEST_F(RealTimeTest, TheSubscriptionFollowsTheSettingsAndTheSwitch) {
    EXPECT_EQ(pollsWithin(10s), 10u);
    Kiv::realTime().init(json(R"({"channelNames": ["c", "b"]})"));
    runFrames();
    // New names replace the old ones and are sent in sorted order.
    EXPECT_EQ(lastSent(POLL, "channels"), R"(["b","c"])");
    Kiv::realTime().init(json(R"({"subscribeKey": "new"})"));
    runFrames();
    EXPECT_EQ(lastSent(POLL, "key"), "new");
    // A cursor marks a position under one key. After a change of the key the next poll must start
    // without it.
    EXPECT_EQ(lastSent(POLL, "cursor"), "(none)");

    Kiv::realTime().setEnabled(false);
    EXPECT_EQ(pollsWithin(10s), 0u);
    Kiv::realTime().setEnabled(true);
    EXPECT_EQ(pollsWithin(10s), 10u);

    await(Kiv::loginService().logOut());
    EXPECT_EQ(pollsWithin(10s), 0u);
    network->script("/realtime/subscribe", R"({"channel": {"channelNames": ["z"]}})");
    // Logging out ended the polling and the old channels. Switching it on again without a player
    // asks the server for a subscription, whose channel is then polled.
    Kiv::realTime().setEnabled(true);
    settle();
    EXPECT_EQ(lastSent(POLL, "channels"), R"(["z"])");

    push(R"({"channel": "z", "message": {"user": {"userId": "1"}}})");
    // The message was fetched, so the empty list of users below means that it was ignored, not
    // that it never came.
    EXPECT_EQ(waiting, "");
    EXPECT_TRUE(Kiv::userService().getCachedUsers().empty()) << "with nobody logged in";
}

TEST_F(RealTimeTest, ItBacksOffWhileTheServerIsAwayAndGivesUpASilentRequest) {
    // The pause doubles after each failure: 1, 2, 4, 8 and 16 s. The next poll would come at about
    // 63 s, outside the 60 s that are counted.
    network->inject(POLL, {.unreachable = true}, 6);
    // At about 0, 1, 3, 7, 15 and 31 s.
    EXPECT_EQ(pollsWithin(60s), 6u);
    advance(10s);
    network->inject(POLL, {.stall = true}, 1);
    // The single poll is the one that stays silent. No other may leave beside it before it is
    // given up.
    EXPECT_EQ(pollsWithin(29s), 1u);
    // This passes the limit of the silent request, after which a message must arrive as usual.
    advance(4s);
    push(R"({"channel": "a", "message": {"group": {"groupId": "g"}}})");
    EXPECT_NE(Kiv::groupService().getCachedGroupById("g"), nullptr);
}

using UserTest = ScriptedPlayerTest;

TEST_F(UserTest, ProfilesFallBackOnWhatIsKnown) {
    // Each row gives the display name and then the shortened one, which cuts the last name to its
    // first letter. "Élan" checks that this is a whole character and not one byte of it. Without
    // names, the username is used, then the identifier the contact was found by, and finally "?".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"id": "1", "firstName": "Ann", "lastName": "Élan"})", "Ann Élan, Ann É."},
        {R"({"id": "2", "firstName": "Ann", "lastName": null})", "Ann, Ann"},
        {R"({"id": "3", "username": "zed"})", "zed, zed"},
        {R"({"id": "4", "contactId": "c", "viaUserIdentifier": "email_a@x.fr"})", "a@x.fr, a@x.fr"},
        {R"({"id": "5"})", "?, ?"},
    };
    for (const auto& [record, names] : cases) {
        const auto profile = Kiv::userService().processUserData(json(record))->profile();
        EXPECT_EQ(profile->displayName() + ", " + profile->anonName(), names);
    }

    // One of the times is a number and the other a text. The latest of them, 9, counts when no app
    // is named, and an app that never connected gives -1.
    const auto profile = Kiv::userService().processProfileData(
        json(R"({"id": "6", "appIds": ["Tessivo"], "lastConnection": {"Tessivo": 5, "Veldrin": "9"}})"));
    Kiv::duoService().processDuoData(json(R"({"id": "d", "userId": "6", "viaUserIdentifier": "facebookId_42"})"));
    // The profile has no picture of its own. The Facebook id comes from the contact that was
    // processed after it.
    EXPECT_EQ(profile->pictureURL(), "https://graph.test/42/picture/");
    EXPECT_TRUE(profile->hasUsedApp("Tessivo"));
    EXPECT_EQ(profile->lastTimeHasUsedApp(), 9);
    EXPECT_EQ(profile->lastTimeHasUsedApp("Branwick"), -1);
}

TEST_F(UserTest, LookupsPassOverUsersWithoutProfile) {
    // A user without a profile is put in the store first. The lookups must pass it instead of
    // reading a profile that is not there, also when they find nobody.
    Kiv::store().getOrAddModel<KivUser>("0");
    const auto user = Kiv::userService().processUserData(
        json(R"({"id": "1", "username": "bob", "contactId": "c", "viaUserIdentifier": "phoneNumber_555"})"));
    EXPECT_EQ(Kiv::userService().getCachedUserByUserName("bob"), user);
    EXPECT_EQ(Kiv::userService().getCachedUserByPhoneNumber("555"), user);
    EXPECT_EQ(Kiv::userService().getCachedUserByEmail("a@x.fr"), nullptr);
}

TEST_F(UserTest, AnIdCannotLeaveItsPathSegment) {
    await(Kiv::userService().getUser("../account/logout?"));
    // The slashes and the question mark are escaped, so the id remains one segment of the path.
    EXPECT_EQ(network->sent().back().url, "https://sdk.test/api/user/..%2Faccount%2Flogout%3F/get");
    // An empty text is part of every path, so this counts all requests.
    const size_t sent = countSent("");
    // Escaping cannot help with "..", which holds no character to escape, so it is refused. A
    // "pending_" id is turned away with its own code. Neither may send a request.
    EXPECT_TRUE(await(Kiv::userService().getUser("..")).failed());
    EXPECT_EQ(await(Kiv::userService().getUser("pending_email_a")).code(), "Temp User");
    EXPECT_EQ(countSent(""), sent);
}

TEST_F(UserTest, OnlyASearchByNameKeepsItsErrorAndNeedsNoContact) {
    network->script("/user/search", R"({"user": {"1": {"username": "bob"}}, "contact": {}})");
    // The server found a user, but its "contact" is empty. A search by email needs the contact and
    // fails; the search by name below accepts the same answer.
    EXPECT_EQ(await(Kiv::userService().searchUserByEmail("a@x.fr")).code(), "INVALID_INPUT");
    EXPECT_EQ(lastSent("/user/search", "identifiers"), R"(["email_a@x.fr"])");
    const auto bob = await(Kiv::userService().searchUserByUserName("bob")).value();
    ASSERT_TRUE(bob);

    network->script("/user/search", R"({"error": "NOT_AVAILABLE"})");
    // The search by email gives INVALID_INPUT whatever went wrong, so the server's code survives
    // just in the search by name.
    EXPECT_EQ(await(Kiv::userService().searchUserByEmail("a@x.fr")).code(), "INVALID_INPUT");
    EXPECT_EQ(await(Kiv::userService().searchUserByUserName("bob")).code(), "NOT_AVAILABLE");

    await(Kiv::notifications().sendNotification(bob, "Hi", false, true));
    EXPECT_EQ(lastSent("/notification/send", "recipientId"), "1");
    EXPECT_EQ(lastSent("/notification/send", "senderId"), "me");
    EXPECT_EQ(lastSent("/notification/send", "hasContent"), "true");
}

using FacebookServiceTest = ScriptedPlayerTest;

TEST_F(FacebookServiceTest, AProfileIsServedForADayAndFollowsItsNamesNewId) {
    FacebookService& service = Kiv::facebookService();
    facebook->users["1"] =
        json(R"({"id": "1", "first_name": "Al", "last_name": "Bo", "picture": {"data": {"url": "p"}}})");
    const auto profile = Outcome(service.getFacebookProfile("1")).value();
    EXPECT_EQ(profile->pictureURL(), "p");
    // A profile exactly 24 hours old is still served from the cache; one millisecond more leads to
    // a second lookup.
    clock->advance(24h);
    service.getFacebookProfile("1");
    EXPECT_EQ(facebook->lookups, 1);
    clock->advance(1ms);
    service.getFacebookProfile("1");
    EXPECT_EQ(facebook->lookups, 2);

    // The id is new, but the names are those of profile 1. The same profile must then be found
    // under "2" as well, without a second one in the list.
    service.processFacebookProfileData(
        json(R"({"id": "2", "installed": false, "first_name": "Al", "last_name": "Bo"})"));
    EXPECT_THAT(service.getCachedFacebookProfiles(), ElementsAre(profile));
    EXPECT_EQ(service.getCachedFacebookProfile("2"), profile);
    // Not finding a profile is a success without a value, not an error.
    EXPECT_EQ(Outcome(service.getFacebookProfile("unknown")).value(), nullptr);
}

TEST_F(FacebookServiceTest, ARequestIsTrackedAndJudgedByItsDialog) {
    // The rows show the order of the checks: no result at all is a Facebook error, and an error
    // text counts before the cancellation that comes with it. The code "(succeeded)" stands for an
    // outcome without error.
    const std::pair<std::string, std::string> cases[] = {
        {"null", "FACEBOOK_ERROR"},
        {R"({"error": "closed", "cancel": true})", "closed"},
        {R"({"cancel": true})", "CANCELLED_BY_USER"},
        {"{}", "(succeeded)"},
    };
    const Json data = json(R"({"link": "https://game.test/gift#top", "other": "https://x.test"})");
    for (const auto& [result, code] : cases) {
        facebook->dialogResult = json(result);
        EXPECT_EQ(Outcome(Kiv::facebookService().sendRequest("Hi", {"1"}, data, "sms")).code(), code);
    }
    // The tracking parameters go in front of "#top", since what follows the "#" is not sent to a
    // server. The text under "other" is left as it was, and "ref" joins the given source with the
    // player's id.
    EXPECT_EQ(facebook->sentData, json(R"({
        "link": "https://game.test/gift?&source_userId=me&source_appId=ZindyKiv&source_ref=sms#top",
        "other": "https://x.test", "ref": "sms__userIdme"})"));
}

struct TrackingTest : ScriptedPlayerTest {
    static constexpr auto BATCH = "/tracking/event/batch";

    void SetUp() override {
        startAsScriptedPlayer();
        // Sends off whatever the start has queued, so that later batches hold just the events of
        // the test.
        Kiv::tracking().trackEvent("flush", {}, true);
        settle();
    }
    std::vector<std::string> lastBatch() const {
        std::vector<std::string> names;
        for (const Json& event : json(lastSent(BATCH, "eventData"))) names.push_back(event["eventName"]);
        return names;
    }
    void leaveFor(Millis time) {
        loop().setActive(false);
        advance(time, 100ms);
        loop().setActive(true);
    }
};

TEST_F(TrackingTest, AFailedBatchGoesBehindWhatCameMeanwhile) {
    network->script(BATCH, R"({"error": "SERVER_ERROR"})");
    // The parameter named "eventName" must not replace the event's own name. That name is sent as
    // "a_b c": only the first space is changed.
    Kiv::tracking().trackEvent("a b c", {{"eventName", "x"}}, true);
    Kiv::tracking().trackEvent("");
    // This event is queued while the failing batch is under way. The empty name above adds no
    // event.
    Kiv::tracking().events().exchangeTransaction({.name = "buy"}, {{.amount = 2, .extraFields = {{"tier", 1}}}}, {});
    settle();

    network->script(BATCH, "{}");
    Kiv::tracking().setBatchTimer(true, 1s);
    advance(5s);
    // The failed event is put behind the one that came in the meantime, and both leave with the
    // next batch.
    EXPECT_THAT(lastBatch(), ElementsAre("economicTransaction", "a_b c"));
    // Fields that were not set are sent as null, and the extra ones are placed beside them.
    EXPECT_EQ(json(lastSent(BATCH, "eventData"))[0]["ins"], json(R"([
        {"skuId": null, "skuName": null, "skuStore": null, "amount": 2, "resource": null, "tier": 1}])"));
}

TEST_F(TrackingTest, TenSecondsAwayStartANewSession) {
    std::vector<std::string> started;
    Kiv::tracking().sessionStarted.add(unowned, [&started](const std::string& id) { started.push_back(id); });
    leaveFor(9s);
    EXPECT_TRUE(started.empty());
    leaveFor(10s);
    // The session id is the install id followed by the time in whole seconds. Nine seconds away
    // kept the session, ten replaced it once.
    EXPECT_THAT(started, ElementsAre(Kiv::tracking().installId() + std::to_string(clock->wallTime() / 1000)));

    // The new session has queued its first event. Leaving once more must send it at once, without
    // waiting for the batch timer.
    Kiv::tracking().setSendBatchOnFocusOut(true);
    leaveFor(1s);
    EXPECT_THAT(lastBatch(), ElementsAre("sessionStart"));
    EXPECT_EQ(lastSent(BATCH, "sessionId"), started.at(0));
}

TEST_F(TrackingTest, ShorteningFailsUnlessALinkComesBack) {
    // The unscripted answer holds no link, which counts as a server error. The address was still
    // extended correctly: it already has a "?", so the parameters follow with "&", and the empty
    // source adds none.
    EXPECT_EQ(await(Kiv::tracking().addTrackingAndShortenURL("p?a=1", "")).code(), "SERVER_ERROR");
    EXPECT_EQ(lastSent("/link/encode", "url"), "p?a=1&source_userId=me&source_appId=ZindyKiv");
    network->script("/link/encode", R"({"url": "short"})");
    EXPECT_EQ(await(Kiv::tracking().shortenURL("p")).value(), "short");
}

struct Reports : ITracker {
    bool logEvent(const std::string&, const Json& params) override {
        all.push_back(params);
        return true;
    }
    std::vector<Json> all;
};

TEST(PerformanceMeasure, ReportsForegroundTimeOnceADay) {
    const auto reportsOfLaunch = [](Millis later) {
        TestSdk app;
        // The wall clock is moved before the SDK is configured, so that the whole launch takes
        // place at the later time.
        app.clock->shiftWallTime(later);
        app.configure();
        const auto reports = make<Reports>();
        // Reports are due after 5 and 10 seconds in the foreground. The storage is what carries
        // over from one launch to the next that reports were made.
        Kiv::tracking().startPerformanceMeasureService(&loop().enterFrame, shared(&StorageManager::instance()),
                                                       {reports}, {5, 10});
        // Frames of 50 ms give the 20 per second that the first report must show, without lag.
        app.advance(5s, 50ms);
        loop().setActive(false);
        // This minute in the background must not count: the second report still has to say 10
        // seconds.
        app.advance(1min, 1s);
        loop().setActive(true);
        app.advance(20s, 200ms);
        return reports->all;
    };
    inOwnProcess([&] {
        const auto reports = reportsOfLaunch(0s);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0]["averageFPS"], 20);
        EXPECT_EQ(reports[0]["relativeLagTime"], 0);
        EXPECT_EQ(reports[0]["averageFlashMemoryMB"], 16);
        // The lag is a share of this time: 24 frames of 0.2 s make 4.8 s, and 4.8 / 10 = 0.48.
        EXPECT_EQ(reports[1]["elapsedSeconds"], 10);
        // 24 slow frames: the first after the pause only sets the clock.
        EXPECT_EQ(reports[1]["relativeLagTime"], 0.48);
    });
    inOwnProcess([&] { EXPECT_EQ(reportsOfLaunch(14h).size(), 0u); });
    // This launch comes 16 hours after the first, less than a full day, and reports again, while
    // 14 hours were not enough. So it is not a span of 24 hours that has to pass.
    EXPECT_EQ(reportsOfLaunch(16h).size(), 2u);
}

}  // namespace
}  // namespace test
