/*
 * Checks how luck flows in: by ticks while the game is open, as a sum on the return from time
 * away, and through upgrades and the daily boost. Most tests fix a rate or a save, let time pass
 * on a manual clock and compare the luck before and after. Time away pays only while an upgrade
 * for it runs, and it is reckoned from the last save or return, so several tests save before they
 * leave. The last ones cover the clock itself, whose errors would otherwise turn into luck.
 */
#include "Rules.h"
#include "platform/core/Text.h"

namespace test {

namespace {

class Luck : public GameTest {
protected:
    // The luck that flows in during that time.
    double earnedIn(Millis time) {
        const double before = ProfileManager::luck();
        advance(time);
        return ProfileManager::luck() - before;
    }
    // The game goes to the background and comes back within the call, so the difference includes
    // what the return pays.
    double earnedAway(Millis time) {
        const double before = ProfileManager::luck();
        goAwayFor(time);
        return ProfileManager::luck() - before;
    }
    static void take(const std::string& upgradeId) {
        UpgradesManager::purchase(UpgradesManager::modelsById.at(upgradeId));
    }
    // The game's own time, which can differ from the device's clock.
    static double now() { return static_cast<double>(DateTimeUtils::getNowUTCSeconds()); }
};

TEST_F(Luck, EachTickIsRoundedByItself) {
    start();
    // From 10 up, a tick pays the rate rounded to the nearest ten, with halves going up. At 14,
    // three ticks give 30, where rounding their sum of 42 would give 40.
    for (const auto& [rate, perSecond] : {std::pair{9, 9}, {10, 10}, {14, 10}, {15, 20}, {25, 30}, {3, 3}}) {
        ProfileManager::meModel->setLps(rate);
        // Lets the tick already under way pass, so that the three measured are all at the new
        // rate.
        advance(1s);
        EXPECT_EQ(earnedIn(3s), 3 * perSecond) << rate;
    }
}

TEST_F(Luck, OnlyUnlockedFamiliesCountAndACompleteOnePaysItsBonus) {
    start();
    const auto receive = [](const std::string& id) {
        zorod()->addGiftReceivedToHistory(*gift(id));
        ProfileManager::updateLps();
    };
    for (const auto* id : {"1001a", "1001b", "1001c", "1001d", "1001e", "1010"}) receive(id);
    // The welcome gift and five variations pay 5 each, which makes 30. The 1010 adds nothing while
    // its level is locked.
    EXPECT_EQ(ProfileManager::lps(), 30);
    EXPECT_THAT(shell.completedFamilies, IsEmpty());
    receive("1001f");
    receive("1001f");
    // Seven gifts at 5 make 35, and the bonus for the complete family adds 7. The second 1001f
    // raises the rate but does not announce the family again.
    EXPECT_EQ(ProfileManager::lps(), 42);
    EXPECT_THAT(shell.completedFamilies, ElementsAre(CLOVER));

    reachLevel(gift("1010")->levelMin);
    EXPECT_EQ(ProfileManager::lps(), 42 + static_cast<ItemModel&>(*gift("1010")).rewardLps);
}

TEST_F(Luck, TimeAwayPaysOnceAndOnlyWhileTheUpgradeRuns) {
    start();
    EXPECT_EQ(earnedAway(1h), 0);

    take("zindy.0");
    serverSave();
    EXPECT_NEAR(earnedAway(1h), 5 * 3600, 5);
    EXPECT_NEAR(earnedAway(10s), 5 * 10, 5) << "a second return before any save";
    // The upgrade lasts 24 hours, of which the earlier absences used 1 hour and 10 seconds. So 72
    // hours away pay just the 23 hours less 10 seconds that are left.
    EXPECT_NEAR(earnedAway(72h), 5 * (23 * 3600 - 10), 10) << "up to the expiry";
}

TEST_F(Luck, ASaveThatDoesNotSayWhenItWasMadePaysNoTimeAway) {
    launch();
    // Absent, null, and no number at all.
    for (const auto& time : {std::optional<Json>(), std::optional<Json>(nullptr), std::optional<Json>("soon")}) {
        // An expiry of 2e9 seconds lies in 2033, well past the game's date, so the upgrade cannot
        // be what withholds the pay.
        plantSave({{"luck", 500}, {"alwaysZindyExpiresOn", 2e9}});
        Json save = servers.saveOf(me);
        // An empty optional removes the key, while one that holds a JSON null writes null into the
        // save.
        if (time) {
            save["timestamp"] = *time;
        } else {
            save.erase("timestamp");
        }
        servers.plantSave(me, save);
        logIn();
        EXPECT_NEAR(ProfileManager::luck(), 500, 5 * 60) << time.value_or("absent");
        saveNow();
        EXPECT_NEAR(earnedAway(1h), 5 * 3600, 5) << "from the next save on";
        GameManager::logout();
    }
}

TEST_F(Luck, WithoutTheTimeOfTheSaveAReturnPaysTheTimeSinceTheStart) {
    launch();
    plantSave({{"luck", 500}, {"alwaysZindyExpiresOn", 2e9}});
    Json save = servers.saveOf(me);
    save.erase("timestamp");
    servers.plantSave(me, save);
    // No save gets through to say when it was made.
    network->weather = [](const HttpMessage& message) {
        // Saves leave by two addresses. Both must fail, since one that got through would supply
        // the missing time.
        const bool saving = message.url.ends_with("/models/set") || text::contains(message.url, "/saveAndTrack");
        return Fault{.unreachable = saving};
    };
    logIn();
    ASSERT_NEAR(ProfileManager::luck(), 500, 5 * 60);
    EXPECT_NEAR(earnedAway(1h), 5 * 3600, 5 * 60);
}

TEST_F(Luck, UpgradesExtendPayAndUseUpOneFreeCopy) {
    startWith({{"freeUpgradesIds", {"forward.1", "gone", "packs.1", "forward.1"}}, {"alwaysZindyExpiresOn", 1000}});
    const double before = ProfileManager::luck();
    take("forward.1");
    // The upgrade pays 1800 seconds of luck at the rate of 5, which is 9000.
    EXPECT_EQ(ProfileManager::luck(), before + 1800 * 5);
    take("zindy.1");
    take("zindy.1");
    // Each purchase adds 7 days. The first counts from now, as the old expiry is long past, and
    // the second from the end of the first.
    EXPECT_EQ(UpgradesManager::alwaysZindyExpiresOn(), now() + 14 * 86'400);

    for (const auto& family : CollectibleList{gift(GHOST), WondersManager::wonders[0], gift(CLOVER)}) {
        UpgradesManager::addFreeUpgradeFromCollectibleType(*family);
    }
    // One forward.1 was used and the unknown "gone" was dropped. The three new entries follow in
    // the order of the loop: a challenge gives zindy.0, a wonder packs.1 and an item forward.1.
    EXPECT_EQ(saveNow()["freeUpgradesIds"], (Json{"packs.1", "forward.1", "zindy.0", "packs.1", "forward.1"}));
    EXPECT_THROW(UpgradesManager::executePack(UpgradesManager::fastForwardModels()[0]), std::logic_error);
    const double luck = ProfileManager::luck();
    EXPECT_THROW(UpgradesManager::executeFastForward(make<UpgradeModel>(UpgradesManager::FAST_FORWARD, "forward.x")),
                 std::logic_error);
    EXPECT_EQ(ProfileManager::luck(), luck);

    // A second init must rebuild the list of packs, not append to it.
    UpgradesManager::init();
    EXPECT_THAT(UpgradesManager::packsModels(), SizeIs(6));
}

TEST_F(Luck, TenFriendsBoostTheRateFromLevelTen) {
    std::vector<StandIn::Account> friends;
    for (char initial = 'A'; initial <= 'K'; ++initial)
        friends.push_back(servers.account(std::string(1, initial) + "dam Ray"));
    startWith({{"levelInt", 9}});
    const auto boost = [&](int index) { return DailyBoostManager::addToDailyBoostFriends(friendOf(friends[index])); };
    EXPECT_FALSE(boost(0));

    reachLevel(10);
    // Sending a gift already enters this friend for the boost, so adding the same one again is
    // refused. Nine more fill the ten places, and the eleventh friend is turned away.
    send(CLOVER, friendOf(friends[0]));
    EXPECT_FALSE(boost(0));
    for (int index = 1; index < 10; ++index) EXPECT_TRUE(boost(index));
    EXPECT_FALSE(boost(10));
    EXPECT_THAT(shell.popups, SizeIs(1));
    ProfileManager::meModel->setLps(101);
    EXPECT_EQ(ProfileManager::totalLps(), 126);
}

TEST_F(Luck, TheBoostEndsAtEightWithoutForfeitingTheNight) {
    // The clock starts at 09:00.
    const auto boostedAgo = [this](const char* id, Millis age) {
        // The boost day begins at 08:00. At 09:00, 59 minutes ago is 08:01 and still counts, while
        // 61 minutes ago is 07:59 and does not.
        Json record = friendRecord(id, std::string("Friend ") + id, CLOVER, "1");
        record["dailyBoostTimestamp"] = clock->wallTime() - age.count();
        return record;
    };
    startWith({{"levelInt", 10}, {"friends", {boostedAgo("71", 59min), boostedAgo("72", 61min)}}});
    EXPECT_EQ(DailyBoostManager::numberOfDailyBoostFriends(), 1);
    take("zindy.1");
    serverSave();

    const double earned = earnedAway(24h);
    EXPECT_EQ(DailyBoostManager::numberOfDailyBoostFriends(), 0);
    EXPECT_THAT(shell.toasts, ElementsAre("Your Daily Boost has been reset."));
    // The absence crosses 08:00, yet the whole day is paid at the full rate, give or take one
    // second.
    EXPECT_NEAR(earned, ProfileManager::totalLps() * 86'400, ProfileManager::totalLps());
}

TEST_F(Luck, TheBoostEndsOnceOnTheDayThatTheClocksGoBack) {
    start();
    // With the zone an hour back, 23.5 hours after 09:00 reads 07:30 and not 08:30, so the reset
    // is not due yet.
    clock->zone = -1h;
    goAwayFor(23h + 30min);
    advance(5s);
    EXPECT_THAT(shell.toasts, IsEmpty()) << "07:30";
    goAwayFor(30min);
    advance(5s);
    EXPECT_THAT(shell.toasts, SizeIs(1));
}

TEST_F(Luck, AServerTimeThatNoClockShowsIsIgnored) {
    start();
    // A number far too large, a time before 1970 and no number at all: the game's time must stay
    // where it was after each.
    for (const std::string time : {"1e300", "-1", "null"}) {
        network->script("/time/get", R"({"time":)" + time + "}");
        DateTimeUtils::refreshServerTime();
        runFrames(5);
        EXPECT_NEAR(DateTimeUtils::getNowUTCMilliseconds(), clock->wallTime(), 1000) << time;
    }
}

TEST_F(Luck, AWrongDeviceClockDoesNotMoveTheGames) {
    const UtcMillis error = Millis(5h).count();
    // Shifted before the start, so the game has to take the right time from the server.
    clock->shiftWallTime(Millis(error));
    start();
    EXPECT_NEAR(DateTimeUtils::getNowUTCMilliseconds(), clock->wallTime() - error, 1000);
    take("zindy.1");
    serverSave();
    // Two days on the device's clock must not pass for time away. The one second that really
    // passed may pay 10 at most.
    clock->shiftWallTime(48h);
    EXPECT_LE(earnedAway(1s), 10);
}

}  // namespace

}  // namespace test
