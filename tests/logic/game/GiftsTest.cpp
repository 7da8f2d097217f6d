#include "Rules.h"
#include "kivsdk/Kiv.h"
#include "kivsdk/services/models/KivMe.h"
#include "platform/core/Text.h"
#include "support/display/Extensions.h"

namespace test {

namespace {

constexpr auto POLL = "/me/apprequests";

// Deletions travel inside a "batch" variable, so the word DELETE anywhere in it marks the message.
// A message without that variable reads as empty text and is no deletion.
bool isDeletion(const HttpMessage& message) {
    return text::contains(TestTransport::variable(message, "batch").value_or(""), "DELETE");
}

class Gifts : public GameTest {
protected:
    // Mistreats the deletion batches, by the order in which they are sent.
    void mistreatBatches(std::vector<Fault> faults) {
        // The lambda is mutable because it counts the batches it has seen. Other messages neither
        // use up a fault nor suffer one, so a poll between two batches cannot shift the order, and
        // batches beyond the list pass unharmed.
        network->weather = [faults, next = size_t{0}](const HttpMessage& message) mutable {
            return isDeletion(message) && next < faults.size() ? faults[next++] : Fault{};
        };
    }
    // The body replaces whatever the server answered. The lambda keeps its own copy, since the
    // fault is used after this call has returned.
    static Fault answering(const std::string& body, Millis delay = 0ms) {
        return {.delay = delay, .corrupt = [body](const std::string&) { return body; }};
    }
    void plantGift(const std::string& senderId, Json data) {
        // emplace leaves a key that is already there, so a test can pass its own giftId or flowId
        // and gets these defaults otherwise.
        data.emplace("giftId", HORSESHOE);
        data.emplace("flowId", "flow");
        servers.plantRequest(me, StandIn::requestRecord(senderId, stringify(data)));
    }
    // The copies that the server's save holds as received from Bob in the first tier.
    int savedFromBob(const std::string& giftId) {
        const Json record = recordIn(serverSave()["friends"], "fb_id", bob.facebookId);
        // The counts are one comma-separated text with a number for each tier, so "20,1" would
        // give 20.
        const std::string counts = toText(member(recordIn(member(record, "gifts"), "id", giftId), "received"));
        return toInt(text::split(counts, ",")[0]);
    }

    const StandIn::Account bob = servers.account("Bob Ray");
};

TEST_F(Gifts, ASendCarriesItsDataPaysTheOldPriceAndRaisesIt) {
    startWith({{"luck", 1000}});
    // Without income, only the price can move the luck during the send. The rate goes to zero
    // first, so that nothing flows in after the luck is set.
    ProfileManager::meModel->setLps(0);
    ProfileManager::setLuck(1000);
    ASSERT_TRUE(send(HORSESHOE, friendOf(bob)));
    EXPECT_EQ(ProfileManager::luck(), 1000 - gift(HORSESHOE)->costSenderBase);
    EXPECT_EQ(ProfileManager::xp(), gift(HORSESHOE)->rewardSender);
    // The price belongs to the family: sending 1002 raises that of 1002f too, to 1.12 times the
    // base, rounded.
    EXPECT_EQ(gift("1002f")->costSender(), roundHalfUp(gift(HORSESHOE)->costSenderBase * 1.12));

    Json data = parseJson(toText(servers.requestsOf(bob.facebookId).at(0)["data"])).value();
    // The id that is sent may be a variation of the gift, so only its kind is checked, and the id
    // is taken out before the rest is compared exactly.
    EXPECT_EQ(gift(data["giftId"])->kind_id(), HORSESHOE);
    data.erase("giftId");
    // The month counts from 0, which makes March a 2.
    const std::string flowId = me.userId + "::" + bob.userId + "::2-2-2026::1";  // 2 March.
    EXPECT_EQ(data,
              (Json{{"data_version", ""}, {"flowId", flowId}, {"giftSentIndex", 1}, {"senderId", me.facebookId}}));
}

TEST_F(Gifts, OnlyAGiftThatAnswersOneIsPushed) {
    start();
    // The count runs over the whole test, so the second 1 below means that no further push went
    // out. The frames give a push the time to leave.
    const auto pushes = [this] {
        runFrames(3);
        return network->sent("/notif").size();
    };
    send(CLOVER, friendOf(bob));
    EXPECT_EQ(pushes(), 0);
    servers.sendGifts(bob, me, CLOVER);
    poll();
    openBundleFrom(bob.facebookId);
    // This send answers the gift just opened. The next one finds nothing left to answer.
    send(CLOVER, friendOf(bob));
    EXPECT_EQ(pushes(), 1);
    send(CLOVER, friendOf(bob));
    EXPECT_EQ(pushes(), 1);
}

TEST_F(Gifts, TheDialogsAnswerDecidesWhetherAGiftCounts) {
    start();
    holdFacebookDialogs(*device);
    enum Result { Sent, Failed, Cancelled };
    // The error code may stand in a field of its own or in the query string of params. A code of 0
    // or an empty one still counts as sent, 4201 is a cancellation, and other codes or params that
    // are not text are failures.
    const std::pair<Json, Result> cases[] = {
        {Json::object(), Sent},
        {{{"params", "request=1&error_code=0"}}, Sent},
        {{{"error_code", ""}}, Sent},
        {{{"cancel", true}}, Cancelled},
        {{{"error_code", 4201}}, Cancelled},
        {{{"params", "error_code=4201&error_message=User+canceled"}}, Cancelled},
        {{{"error", "no"}}, Failed},
        {{{"params", 7}}, Failed},
        {{{"error_code", "100"}}, Failed},
        {{{"params", "error_code=2&error_message=Down"}}, Failed},
    };
    for (const auto& [answer, result] : cases) {
        const int before = friendOf(bob)->sent();
        // The reply is scheduled before the send, because send returns only when the gift's fate
        // is known and the dialog is held until someone answers it.
        loop().after(1s, {unowned, [this, reply = answer] { answerFacebookDialog(*device, reply); }});
        EXPECT_EQ(send(CLOVER, friendOf(bob)), result == Sent) << answer;
        // The count of gifts sent carries over from case to case, so only its change tells: 1 for
        // a gift that was sent, 0 otherwise.
        EXPECT_EQ(friendOf(bob)->sent() - before, result == Sent) << answer;
        // The exchange empties the list, so each case counts only its own alerts.
        EXPECT_THAT(std::exchange(shell.alerts, {}), SizeIs(result == Cancelled)) << answer;
    }
}

TEST_F(Gifts, ASecondSendIsRefusedAndLeavesTheFirstAlone) {
    start();
    holdFacebookDialogs(*device);
    // The manager is called directly, since the send helper would wait for an answer that has to
    // come after the second attempt.
    GiftsManager::sendGift(gift(HORSESHOE), friendOf(bob), "home", "invite");
    EXPECT_FALSE(send(CLOVER, zorod()));
    answerFacebookDialog(*device, Json::object());
    EXPECT_EQ(friendOf(bob)->sent(), 1);
    EXPECT_EQ(zorod()->sent(), 1);
}

TEST_F(Gifts, AnExpiredSessionLogsThePlayerOut) {
    start();
    servers.expireFacebookTokens(me);
    EXPECT_FALSE(send(CLOVER, friendOf(bob)));
    EXPECT_EQ(shell.screen, "loginScreen");
    EXPECT_EQ(shell.dismissAlert().message, L("alert_session_expired"));
}

TEST_F(Gifts, BundlesFollowFacebooksList) {
    start();
    servers.sendGifts(bob, me, CLOVER);
    servers.sendGifts(bob, me, GHOST);
    servers.sendGifts(bob, me, "1002c");
    // No poll is asked for here, so the game's own timer has to fetch the requests.
    advance(16s);
    // Three requests from one sender make two bundles, because the challenge stands apart from the
    // two items.
    ASSERT_THAT(GiftsManager::pendingGiftsBundles, SizeIs(2));
    EXPECT_THAT(bundleFrom(bob.facebookId)->gifts, SizeIs(2));

    loop().setActive(false);
    // The badge counts bundles, not gifts: 2 although three gifts wait.
    EXPECT_EQ(device->recorder(extensionId::PUSH_NOTIFICATION).call("getBadgeNb", Json::array()), 2);
    loop().setActive(true);

    // The last level brings an egg that no request stands for. An empty list from Facebook must
    // therefore clear Bob's bundles and leave the egg.
    reachLevel(LevelsManager::levelsCount());
    network->script(POLL, R"({"data": []})");
    poll();
    ASSERT_THAT(GiftsManager::pendingGiftsBundles, SizeIs(1));
    EXPECT_TRUE(GiftsManager::pendingGiftsBundles[0]->isPhoenixEgg());
}

TEST_F(Gifts, MalformedAndForgedRequestsAreSkippedOneByOne) {
    start();
    const Json good = StandIn::requestRecord(bob.facebookId, R"({"giftId": "1002", "flowId": "f"})");
    // Each change spoils one part of a good record: the app, the sender, or the data, which may be
    // broken text, no object, short of its flowId, or name a gift that cannot be accepted.
    const Json changes[] = {
        {{"application", nullptr}},
        {{"application", {{"id", "another app"}}}},
        {{"from", nullptr}},
        {{"from", {{"id", "nobody"}}}},
        {{"data", "{"}},
        {{"data", "[1]"}},
        {{"data", R"({"giftId": "1002"})"}},
        {{"data", R"({"giftId": "phoenix_egg", "flowId": "f"})"}},
        {{"data", R"({"giftId": "3001", "flowId": "f"})"}},
        {{"data", R"({"giftId": {}, "flowId": "f"})"}},
    };
    for (const Json& change : changes) {
        Json record = good;
        // In a merge patch null removes the key, and a nested object replaces just the keys it
        // names.
        record.merge_patch(change);
        servers.plantRequest(me, record);
    }
    const std::string goodId = servers.plantRequest(me, good);
    poll();
    ASSERT_THAT(GiftsManager::pendingGiftsBundles, SizeIs(1));
    ASSERT_THAT(bundleFrom(bob.facebookId)->gifts, SizeIs(1));
    // The id proves that the one gift left is the untouched record and not a spoiled one that
    // slipped through.
    EXPECT_EQ(bundleFrom(bob.facebookId)->gifts[0]->fbRequestId, goodId);
}

TEST_F(Gifts, AStrangerCannotPassForAFriendWhoPlays) {
    const std::string invitation = servers.invitable("Cleo Marsh");
    start();
    // The data is the sender's own word, and here it names Bob's id each time. Only the first
    // argument, the request's "from", differs.
    const auto claim = [&](const char* from, const char* firstName, const char* lastName) {
        plantGift(from, {{"isSmartMatch", true},
                         {"senderId", bob.facebookId},
                         {"senderFirstName", firstName},
                         {"senderLastName", lastName}});
    };
    // The first claim takes the name of a friend who plays and must stay under its own id. The
    // second matches a friend who can only be invited and is filed under that invitation. The
    // third has no name and still gets a bundle.
    claim("501", "Bob", "Ray");
    claim("502", "Cleo", "Marsh");
    claim("503", "", "");
    // Fetched before the poll, so that the comparison below would notice if the claims had
    // replaced Bob's model.
    const auto realBob = friendOf(bob);
    poll();
    EXPECT_EQ(bundleFrom(bob.facebookId), nullptr);
    EXPECT_EQ(friendOf(bob), realBob);
    ASSERT_NE(bundleFrom("501"), nullptr);
    EXPECT_TRUE(bundleFrom("501")->friendModel->isSmartMatchFriend);
    EXPECT_THAT(bundleFrom(invitation)->gifts, SizeIs(1));
    EXPECT_NE(bundleFrom("503"), nullptr);
}

TEST_F(Gifts, GapsInTheSendersIndexesAreRecordedWithinBounds) {
    start();
    const auto receive = [&](const Json& index) {
        plantGift(bob.facebookId, {{"giftSentIndex", index}});
        poll();
        openBundleFrom(bob.facebookId);
        return friendOf(bob)->missingGiftReceivedIndexes;
    };
    // Indexes start at 1, so a first gift numbered 4 leaves 1, 2 and 3 missing. The late arrival
    // of 2 then closes its gap.
    EXPECT_THAT(receive(4), ElementsAre(1, 2, 3));
    EXPECT_THAT(receive(2), ElementsAre(1, 3));
    EXPECT_THAT(receive(-7), ElementsAre(1, 3));
    EXPECT_THAT(receive("many"), ElementsAre(1, 3));
    // The jump is capped: 1000 new gaps join the two still open, which makes 1002, and the larger
    // index after it adds none.
    EXPECT_THAT(receive(4e9), SizeIs(1002));
    EXPECT_THAT(receive(1e30), SizeIs(1002));
    // All six gifts count, including those whose index was unusable.
    EXPECT_EQ(savedFromBob(HORSESHOE), 6);
}

TEST_F(Gifts, EachBatchCreditsItsOwnGiftsInWhateverOrderItAnswers) {
    start();
    servers.sendGifts(bob, me, "1002", 20);
    servers.sendGifts(bob, me, "1002a", 20);
    servers.sendGifts(bob, me, "1002b", 5);
    poll();
    // Held from before the opening, since the list no longer has the bundle afterwards.
    const auto bundle = bundleFrom(bob.facebookId);
    // The last batch's answer holds a refusal and lacks two entries.
    mistreatBatches({{.delay = 2s}, {.delay = 1s}, answering(R"([{"code": 200}, {"code": 400}, {"code": 200}])")});
    ASSERT_TRUE(openBundleFrom(bob.facebookId));

    EXPECT_THAT((std::vector{savedFromBob("1002"), savedFromBob("1002a"), savedFromBob("1002b")}),
                ElementsAre(20, 20, 2));
    // Both full batches and the two accepted entries of the last give 20 + 20 + 2 = 42.
    ASSERT_THAT(bundle->gifts, SizeIs(42));
    EXPECT_TRUE(bundle->gifts[0]->isNew);
    EXPECT_FALSE(bundle->gifts[1]->isNew);
    EXPECT_EQ(bundleFrom(bob.facebookId), nullptr);
}

TEST_F(Gifts, AFailedBatchLosesNothingAndCreditsNothingTwice) {
    start();
    servers.sendGifts(bob, me, "1002", 20);
    servers.sendGifts(bob, me, "1002a", 20);
    servers.sendGifts(bob, me, "1002b", 5);
    poll();
    const Fault lost{.delay = 1s, .unreachable = true};
    // In order: the first batch succeeds, the second is lost, the third answers after 5 seconds,
    // and the second is lost again.
    mistreatBatches({{}, lost, {.delay = 5s}, lost});  // The last is the resend.
    EXPECT_FALSE(openBundleFrom(bob.facebookId));
    EXPECT_THAT(shell.toasts, ElementsAre("There was an error while opening your Gifts."));
    EXPECT_EQ(savedFromBob("1002"), 20);

    const double rate = ProfileManager::lps();
    advance(5s);
    EXPECT_EQ(savedFromBob("1002b"), 5) << "answered after the opening had ended";
    EXPECT_GT(ProfileManager::lps(), rate);

    // Only the lost batch of 20 is still to be opened, so the total below comes to 20 + 5 + 20 =
    // 45.
    EXPECT_THAT(bundleFrom(bob.facebookId)->gifts, SizeIs(20));
    EXPECT_TRUE(openBundleFrom(bob.facebookId));
    EXPECT_EQ(friendOf(bob)->history().receivedEver(), 45);
}

TEST_F(Gifts, ADeletionWhoseAnswerIsLostStillCreditsItsGiftsOnce) {
    start();
    servers.sendGifts(bob, me, HORSESHOE, 3);
    poll();
    // The server carries out the deletion but its answer never arrives. Gifts that are already
    // gone from the server must still be credited, and the poll afterwards must not bring them
    // back.
    mistreatBatches({{.loseAnswer = true}});
    EXPECT_TRUE(openBundleFrom(bob.facebookId));
    poll();
    EXPECT_EQ(savedFromBob(HORSESHOE), 3);
    EXPECT_EQ(bundleFrom(bob.facebookId), nullptr);
}

TEST_F(Gifts, APollDuringAnOpeningDisturbsNothing) {
    start();
    servers.sendGifts(bob, me, HORSESHOE, 3);
    poll();
    // Copied while the requests still exist, to be replayed later as a list that is behind the
    // times.
    const std::string outdated = stringify({{"data", servers.requestsOf(me.facebookId)}});
    // The requests are deleted at once, and the polls that find them gone come before the answer.
    mistreatBatches({{.delay = 16s}});
    network->script(POLL, R"({"data": []})");
    EXPECT_TRUE(openBundleFrom(bob.facebookId));
    EXPECT_EQ(savedFromBob(HORSESHOE), 3);

    // The old list names gifts that have been opened, and they must not form a bundle again.
    network->script(POLL, outdated);
    poll();
    EXPECT_EQ(bundleFrom(bob.facebookId), nullptr);
}

TEST_F(Gifts, AnEmptyAnswerEndsTheOpeningAndKeepsTheBundle) {
    start();
    servers.sendGifts(bob, me, HORSESHOE);
    poll();
    // The text null is valid JSON but holds no entry for any gift, so the opening has to end
    // without credit.
    mistreatBatches({answering("null")});
    EXPECT_FALSE(openBundleFrom(bob.facebookId));
    EXPECT_THAT(shell.toasts, SizeIs(1));
    EXPECT_NE(bundleFrom(bob.facebookId), nullptr);
}

TEST_F(Gifts, TheLoginAfterAFailedPollAcceptsOnlyThePlayersAccount) {
    start();
    const auto failPollAndLogInAs = [this](const char* account) {
        network->inject(POLL, {.unreachable = true}, 2);
        poll();
        // The account is chosen before the alert is dismissed, because the login that follows uses
        // it.
        useDesktopExtensions(*device, account);
        EXPECT_EQ(shell.dismissAlert().title, "Oops!");
        advance(1s);
    };
    failPollAndLogInAs("Bob Ray");
    // Bob's login is refused: the player stays the same, and Bob's Facebook session is closed.
    EXPECT_EQ(kivsdk::Kiv::me()->id(), me.userId);
    EXPECT_EQ(device->recorder(extensionId::FACEBOOK).call("isSessionOpen", Json::array()), false);

    failPollAndLogInAs("Ann Lee");
    servers.sendGifts(bob, me, CLOVER);
    advance(15s);
    EXPECT_NE(bundleFrom(bob.facebookId), nullptr) << "polling goes on";
}

TEST_F(Gifts, PollingOutlastsAnAnswerThatIsSlowerThanItsInterval) {
    start();
    // The answer takes longer than the time between polls, so a poll falls due while this one is
    // still open.
    network->inject(POLL, {.delay = 20s}, 1);
    advance(20s, 100ms);
    servers.sendGifts(bob, me, CLOVER);
    advance(30s, 100ms);
    EXPECT_NE(bundleFrom(bob.facebookId), nullptr);
}

TEST_F(Gifts, ARefusedTokenIsOfferedANewLoginUntilOneSucceeds) {
    start();
    servers.expireFacebookTokens(me);
    servers.sendGifts(bob, me, CLOVER);
    // The first new login fails on this fault, so the alert must come a second time. The login
    // after that succeeds, and the waiting gift arrives.
    network->inject("local_sign_in", {.unreachable = true}, 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        advance(16s, 100ms);
        EXPECT_EQ(shell.dismissAlert().message, L("invalid_fb_token"));
    }
    advance(16s, 100ms);
    EXPECT_NE(bundleFrom(bob.facebookId), nullptr);
}

TEST_F(Gifts, AChallengePaysOrCostsItsStakeAndJoinsTheCollectionOnlyWhenWon) {
    startWith({{"levelInt", 6}});
    servers.sendGifts(bob, me, "2001c", 3);
    poll();
    openBundleFrom(bob.facebookId);
    ProfileManager::setLuck(10);
    ChallengesManager::initChallengesSequence();

    const auto challenge = ChallengesManager::getNextChallenge();
    EXPECT_EQ(challenge->wonderModel->id(), "2001c");
    ChallengesManager::setChallengeAsLost(challenge);
    // The stake is more than the 10 in hand, and the luck stops at 0 instead of going below.
    EXPECT_EQ(ProfileManager::luck(), 0);
    EXPECT_EQ(challenge->receivedEver(), 0);

    while (const auto next = ChallengesManager::getNextChallenge()) ChallengesManager::setChallengeAsWon(next);
    // Each of the two wins pays 45 times the rate of 5, which is 225, so 450 in all.
    EXPECT_EQ(ProfileManager::luck(), 2 * 45 * 5);
    // Won twice, the challenge is still listed for a badge only once.
    EXPECT_EQ(std::ranges::count(GiftsManager::collectiblesToBadge, challenge), 1);
    EXPECT_EQ(savedFromBob("2001c"), 2);
}

TEST_F(Gifts, QueuedChallengesKeepTheirSendersThroughANewLogin) {
    const auto cleo = servers.account("Cleo Marsh");
    startWith({{"levelInt", 6}});
    for (const auto& sender : {bob, cleo}) {
        servers.sendGifts(sender, me, GHOST);
        poll();
        openBundleFrom(sender.facebookId);
    }
    // The queue has to be in the server's save before the new login. The challenges are won after
    // it, so their credit depends on the senders kept with them.
    serverSave();
    switchTo("Ann Lee");
    while (const auto next = ChallengesManager::getNextChallenge()) ChallengesManager::setChallengeAsWon(next);
    EXPECT_EQ(savedFromBob(GHOST), 1);
    EXPECT_EQ(friendOf(cleo)->history().receivedEver(), 1);
}

TEST_F(Gifts, ARareGiftFoundInTheBackgroundIsAnnounced) {
    start();
    servers.sendGifts(bob, me, "1001e");
    // The request leaves just before the game goes away, so its answer is handled in the
    // background.
    GiftsManager::getFacebookRequests();
    goAwayFor(1s);
    const auto notices = device->recorder(extensionId::PUSH_NOTIFICATION).calls("sendLocalNotification");
    EXPECT_EQ(notices.back().at(0), "You received a new rare gift!");
}

TEST_F(Gifts, AFrenchPlayerHearsOfRareGiftsInFrench) {
    // Set before the start, so that the game comes up in French.
    device->facts.locale = "fr-FR";
    start();
    // Two gifts call for the plural text, where the test above gets the singular.
    servers.sendGifts(bob, me, "1001e", 2);
    GiftsManager::getFacebookRequests();
    goAwayFor(1s);
    const auto notices = device->recorder(extensionId::PUSH_NOTIFICATION).calls("sendLocalNotification");
    EXPECT_EQ(notices.back().at(0), "Vous avez reçu des cadeaux rares\u00A0!");
}

}  // namespace

}  // namespace test
