/*
 * Checks what outlives a session and what must not: progress in goals, levels and collections, and
 * the state that the static managers hold across logouts, account switches and spells in the
 * background. Cases plant a save, log in, leave something unfinished, then end or pause the
 * session and look at the next state or at the requests sent. Since the managers are shared by
 * successive sessions, what one player leaves in them could show up for the next. Request counts
 * are taken after a short wait, so that answers in flight do not blur them.
 */
#include "Rules.h"
#include "support/display/Extensions.h"

namespace test {

namespace {

Json goalAt(int id, double count) {
    return {{"currentGoalId", id}, {"currentGoalCount", count}};
}

using Goals = GameTest;

TEST_F(Goals, SavedProgressIsRestoredByTheGoalsType) {
    launch();
    // One wonder caught six times, planted with each goal below, so that a goal of catches has
    // something to read.
    const Json sixCatches = {{{"id", "3001"}, {"count", "6"}}};
    // Goal 5 was saved at 1 but comes back at 6, the number caught. An unknown id and a missing
    // goal both start at goal 0 with nothing counted.
    const std::pair<Json, Json> cases[] = {
        {goalAt(10, 42), goalAt(10, 42)},  // Taps are taken from the save,
        {goalAt(5, 1), goalAt(5, 6)},      // catches from the collection.
        {goalAt(0, 15), goalAt(1, 2)},     // A complete goal is passed over, and only one.
        {goalAt(99, 5), goalAt(0, 0)},    {nullptr, goalAt(0, 0)},
    };
    for (const auto& [saved, expected] : cases) {
        plantSave({{"goalsData14", saved}, {"wonders", sixCatches}});
        logIn();
        EXPECT_EQ(saveNow()["goalsData14"], expected) << saved;
        GameManager::logout();
    }
}

TEST_F(Goals, ReportsCountOnlyTowardTheCurrentGoalAndUpToItsTarget) {
    startWith({{"goalsData14", goalAt(7, 0)}});  // Hold 7,000 luck.
    // A tap does not count toward a goal of luck, and claiming an unfinished goal changes nothing:
    // one short of 7,000 still leaves 1 below.
    tap();
    GoalsManager::setCurrentGoalAsClaimed();
    ProfileManager::setLuck(6999);
    EXPECT_EQ(GoalsManager::remainingCount(), 1);
    ProfileManager::setLuck(9000);
    claimGoal();
    // The 9,000 held and 700 for the goal.
    EXPECT_EQ(ProfileManager::luck(), 9700);

    send(CLOVER, zorod());  // Spend 2,500.
    // The clover cost 40, which leaves 2,460 of 2,500.
    EXPECT_EQ(GoalsManager::remainingCount(), 2460);
    // Far more than is left, yet it completes this goal alone.
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_SPEND_LUCK, 1e6);
    claimGoal();
    EXPECT_THAT(UpgradesManager::freeUpgradesIds(), ElementsAre("packs.1"));

    ProfileManager::meModel->setLps(40);  // A rate above 40.
    // Exactly 40 is not above 40, so the goal stays open until 41.
    EXPECT_EQ(GoalsManager::remainingCount(), 1);
    ProfileManager::meModel->setLps(41);
    EXPECT_EQ(GoalsManager::remainingCount(), 0);
}

using Session = GameTest;

TEST_F(Session, TheNextPlayerInheritsNothing) {
    const auto bob = servers.account("Bob Ray");
    // Each value differs from a new player's, so that one left behind by the first session shows
    // in the second.
    startWith({{"levelInt", 12},
               {"luck", 5000},
               {"prestige", 1},
               {"goalsData14", goalAt(26, 0)},
               {"freeUpgradesIds", {"packs.1"}},
               {"tipsClosed", {"coll_gifts"}},
               {"helpPointerShown1", true},
               {"inviteToRateShown", "true"},
               {"smartMatchRenewalTimestamp", 4e12},
               {"remainingSmartMatchCount", 0},
               {"noGiftSentNotificationId", 11},
               {"noGiftReceivedNotificationId", 12},
               {"wonders", {{{"id", "3001"}, {"count", "2"}}, {{"id", "3999"}, {"count", "1"}}}},
               {"friends", {friendRecord("77", "Old Friend", "1002c", "0,4", "0,3")}}});
    // Confirms that the flag is set before the switch, or its being false afterwards would say
    // nothing.
    ASSERT_TRUE(GoalsManager::allGoalsComplete);
    const int total = GameManager::totalCollectibles;
    // With the dialogs held, the send below stays open across the switch, and its answer comes
    // when the next player is already in.
    holdFacebookDialogs(*device);
    GiftsManager::sendGift(gift(CLOVER), friendOf(bob), "home", "invite");
    WondersManager::startWonder(WondersManager::wonders[0]);

    switchTo("Cleo Marsh");
    // The answer to the earlier player's send and the end of their wonder arrive late and must
    // give the new player nothing.
    answerFacebookDialog(*device, Json::object());
    shell.endWonder(true);

    EXPECT_FALSE(gift("1002c")->hasBeenOwnedAtLeastOnce());
    EXPECT_FALSE(gift(HORSESHOE)->anyVariationHasBeenOwnedAtLeastOnce());
    EXPECT_EQ(gift(HORSESHOE)->costSender(), gift(HORSESHOE)->costSenderBase);
    EXPECT_FALSE(GoalsManager::allGoalsComplete);
    EXPECT_EQ(GameManager::totalCollectibles, total);
    // A new player owns the clover that the bot gives at the start, and nothing else.
    EXPECT_EQ(GameManager::totalCollectiblesOwned(), 1);
    Json save = saveNow();
    EXPECT_EQ((Json{save["levelInt"], save["progression"], save["prestige"], save["totalGiftsSent"]}),
              (Json{1, 0, 0, 1}));
    // Not exactly 0, as some luck may flow in after the login.
    EXPECT_LT(save["luck"], 10);
    EXPECT_EQ(save["goalsData14"], goalAt(0, 0));
    EXPECT_THAT(save["wonders"], IsEmpty());
    EXPECT_THAT(save["freeUpgradesIds"], IsEmpty());
    EXPECT_THAT(save["friends"], SizeIs(1));
    EXPECT_THAT(save["tipsClosed"], IsEmpty());
    EXPECT_EQ((Json{save["helpPointerShown1"], save["inviteToRateShown"], save["remainingSmartMatchCount"],
                    save["noGiftSentNotificationId"], save["noGiftReceivedNotificationId"]}),
              (Json{false, "false", 5, 0, 0}));
    EXPECT_TRUE(send(CLOVER, zorod())) << "the earlier send has ended";
}

TEST_F(Session, WhatTheScreenFinishesAfterALogoutGoesToNobody) {
    const auto bob = servers.account("Bob Ray");
    // Beyond the last level, so the player is held at that level and the egg is waiting.
    startWith({{"levelInt", 1000}});
    ASSERT_TRUE(GiftsManager::pendingGiftsBundles.at(0)->isPhoenixEgg());
    servers.sendGifts(bob, me, GHOST, 2);
    poll();
    openBundleFrom(bob.facebookId);
    // Taken before the logout, as a screen would keep it while the challenge is played.
    const auto playing = ChallengesManager::getNextChallenge();

    GameManager::logout();
    // The won challenge and the hatch both come after the logout, when no session is there to
    // credit. The next login shows that neither was kept for later.
    ChallengesManager::setChallengeAsWon(playing);
    EXPECT_EQ(ChallengesManager::getNextChallenge(), nullptr);
    GiftsManager::hatchPhoenixEgg();

    useAccount("Cleo Marsh");
    logIn();
    EXPECT_EQ(ProfileManager::phoenix(), 0);
    EXPECT_EQ(GameManager::totalCollectiblesOwned(), 1);
    EXPECT_EQ(ChallengesManager::getNextChallenge(), nullptr);
}

TEST_F(Session, ALogoutEndsTheSendAndTheOpeningThatTheScreensWaitFor) {
    const auto bob = servers.account("Bob Ray");
    start();
    servers.sendGifts(bob, me, HORSESHOE);
    poll();
    const auto listener = make<Object>();
    std::vector<std::string> ended;
    GiftsManager::sendGiftFail.add(listener, [&ended] { ended.push_back("send"); });
    GiftsManager::openingBundleEnd.add(listener, [&ended] { ended.push_back("opening"); });
    holdFacebookDialogs(*device);
    GiftsManager::sendGift(gift(CLOVER), friendOf(bob), "home", "invite");
    // Begun but not finished, like the send above, when the account changes.
    GiftsManager::openGifts(bundleFrom(bob.facebookId));

    switchTo("Cleo Marsh");
    // Screens that wait for either event are released, the send first. The bundle does not count
    // as opened, so the horseshoe is not credited to the next player.
    EXPECT_THAT(ended, ElementsAre("send", "opening"));
    EXPECT_EQ(gift(HORSESHOE)->receivedEver(), 0);
}

TEST_F(Session, LoggingBackInRestoresTheSameGame) {
    const auto bob = servers.account("Bob Ray");
    servers.plantSave(bob, {{"levelInt", 7}});
    startWith({{"levelInt", 4}, {"friends", {friendRecord(bob.facebookId, "Bob Ray", HORSESHOE, "4", "3")}}});
    // Mixes saved values with ones worked out from them, such as the rate and the gift's cost, so
    // a part that is restored but not recalculated shows up.
    const auto state = [&] {
        return Json{ProfileManager::levelInt(),
                    ProfileManager::lps(),
                    gift(HORSESHOE)->costSender(),
                    gift(HORSESHOE)->receivedEver(),
                    GameManager::totalCollectiblesOwned(),
                    friendOf(bob)->levelInt(),
                    FriendsManager::zindyFriends().size()};
    };
    const Json before = state();
    // Sends the state to the server first, since the login reads it back from there.
    saveNow();
    switchTo("Ann Lee");
    EXPECT_EQ(state(), before);
}

TEST_F(Session, NothingRunsAfterALogout) {
    start();
    GameManager::logout();
    // Gives requests already on their way a second to end before the count is taken.
    advance(1s);
    const auto gameRequests = [this] { return network->sent("graph.").size() + network->sent("game.").size(); };
    const size_t before = gameRequests();
    WondersManager::resume();  // As an overlay does when it leaves.
    goAwayFor(1s);
    // Eleven minutes in steps of a second, enough for polls, timed saves and wonders to come due
    // if a timer had survived.
    advance(11min, 1s);
    EXPECT_EQ(gameRequests(), before);
    EXPECT_EQ(shell.wonder, nullptr);
    EXPECT_EQ(ProfileManager::luck(), 0);
    EXPECT_THAT(GiftsManager::pendingGiftsBundles, IsEmpty());
}

TEST_F(Session, TheBackgroundHoldsTheGameStillAndTheReturnWakesItAll) {
    servers.account("Bob Ray");
    start();
    ProfileManager::meModel->setLps(12);
    advance(2s);
    // Friends' records are still read from the game server meanwhile.
    const auto polls = [this] { return network->sent("graph.").size(); };
    const auto saves = [this] { return network->sent("saveAndTrack").size() + network->sent("models/set").size(); };
    loop().setActive(false);
    advance(1s);  // For the answers in flight.
    const double luck = ProfileManager::luck();
    const size_t pollsBefore = polls();
    const size_t savesBefore = saves();

    // The save timer alone would have come due thirty times in this span.
    advance(15min, 1s);
    EXPECT_EQ(ProfileManager::luck(), luck);
    EXPECT_EQ(polls(), pollsBefore);
    EXPECT_EQ(saves(), savesBefore);
    EXPECT_EQ(shell.wonder, nullptr);
    EXPECT_FALSE(WondersManager::isWaiting());

    loop().setActive(true);
    advance(2s);
    EXPECT_GT(ProfileManager::luck(), luck);
    EXPECT_TRUE(WondersManager::isWaiting());
    // One poll from the start and one from the return.
    EXPECT_EQ(network->sent("/me/apprequests").size(), 2u) << "The return polls at once";
    advance(AppConstants::AUTO_SAVE_INTERVAL);
    // A single save after fifteen minutes away: the periods missed in the background are not made
    // up.
    EXPECT_EQ(saves(), savesBefore + 1);
}

TEST_F(Session, AReturnDuringStartUpWakesNoManagerEarly) {
    // The second start-up of a process is the harder one: every manager has run before.
    start();
    saveNow();
    GameManager::logout();
    // Saved an hour ago, so that an award paid too early would forfeit most of the time away.
    plantSave({{"luck", 100}, {"alwaysZindyExpiresOn", 2e9}, {"timestamp", clock->wallTime() / 1000 - 3600}});
    // Both requests fail, so the login stays stuck before the session begins.
    network->inject("/session/switch", {.unreachable = true});
    network->inject("/models/get", {.unreachable = true});
    logIn();
    ASSERT_FALSE(GameManager::initiated);

    const size_t polls = network->sent("/me/apprequests").size();
    // Leaving and returning would wake the managers of a running session; here none may poll, wait
    // for a wonder or schedule one.
    goAwayFor(1s);
    advance(2min, 100ms);
    EXPECT_EQ(network->sent("/me/apprequests").size(), polls);
    EXPECT_EQ(shell.wonder, nullptr);
    EXPECT_THAT(GiftsManager::pendingGiftsBundles, IsEmpty());
    EXPECT_THAT(ProfileManager::scheduledWonders(), IsEmpty());

    network->heal();
    shell.dismissAlert();
    waitUntil("the session", [] { return GameManager::initiated; });
    // Five luck a second for the hour away and for the two minutes stuck, on top of the 100:
    // 18,700 at least.
    EXPECT_GE(ProfileManager::luck(), 100 + 5 * (3600 + 120)) << "the offline luck is still due";
}

TEST_F(Session, ThresholdsRiseWithTheTierAndTheLastTierHasNoEgg) {
    start();
    // The threshold is given as text here, which the model must read as a number.
    const auto level = make<LevelModel>(Json{{"level", 2}, {"xp_req", "100"}});
    std::vector<double> thresholds;
    for (int tier = 0; tier <= 7; ++tier) {
        ProfileManager::setPhoenix(tier);
        thresholds.push_back(level->xpMin());
    }
    // About five percent of the base for each tier, in whole points. Tiers 3 and 6 come out at 116
    // and 131, one above the even steps, so a change in the arithmetic or its rounding shows here.
    EXPECT_THAT(thresholds, ElementsAre(100, 105, 110, 116, 120, 125, 131, 135));

    // The loop above leaves the player at tier 7, which is why reaching the last level brings no
    // egg. Points stop at that level's threshold however many are given.
    ProfileManager::setXp(1e30);
    ProfileManager::setXp(2e30);
    EXPECT_EQ(ProfileManager::xp(), LevelsManager::lastLevel()->xpMin());
    EXPECT_EQ(ProfileManager::nextLevel(), nullptr);
    EXPECT_THAT(GiftsManager::pendingGiftsBundles, IsEmpty());

    LevelsManager::reset();
    // With the levels gone the level reads 0 instead of failing.
    EXPECT_EQ(ProfileManager::levelInt(), 0);
}

TEST_F(Session, AHatchCountsTheNewPhoenixAloneAndFamiliesCompleteAgain) {
    start();
    ASSERT_EQ(GameManager::totalCollectiblesOwned(), 1) << "the bot's clover";
    reachLevel(LevelsManager::levelsCount());
    GiftsManager::hatchPhoenixEgg();
    EXPECT_EQ(GameManager::totalCollectiblesOwned(), 2) << "and the phoenix, though the bot gives a clover again";

    const auto completeTheClovers = [] {
        // Six variations on top of the two items owned make the eight below.
        for (const auto* id : {"1001a", "1001b", "1001c", "1001d", "1001e", "1001f"}) {
            zorod()->addGiftReceivedToHistory(*gift(id));
        }
    };
    completeTheClovers();
    EXPECT_EQ(GameManager::totalCollectiblesOwned(), 8);
    reachLevel(LevelsManager::levelsCount());
    GiftsManager::hatchPhoenixEgg();
    completeTheClovers();
    // The second phoenix adds one to the eight; variations received again after the hatch are not
    // counted twice.
    EXPECT_EQ(GameManager::totalCollectiblesOwned(), 9);
    // The family is announced once for each life, since a hatch lets it be completed afresh.
    EXPECT_THAT(shell.completedFamilies, ElementsAre(CLOVER, CLOVER));
}

TEST_F(Session, GiftPointsFindTheHighestLevelTheyReach) {
    // A table of three small levels replaces the real one, with the last threshold given as text.
    LevelsManager::init(Json::array(
        {{{"level", 1}, {"xp_req", 0}}, {{"level", 2}, {"xp_req", 50}}, {{"level", 3}, {"xp_req", "120"}}}));
    struct Case {
        double xp;
        int level;
        double toNextLevel;
    };
    // At 60 points the level is 2, and 120 - 60 leaves 60. Negative points belong to the first
    // level and need 55 to reach 50; past the last threshold nothing remains.
    for (const auto& [xp, level, toNextLevel] :
         {Case{-5, 1, 55}, {0, 1, 50}, {49, 1, 1}, {50, 2, 70}, {60, 2, 60}, {500, 3, 0}}) {
        EXPECT_EQ(LevelsManager::getLevelFromXP(xp)->levelInt, level) << xp;
        EXPECT_EQ(LevelsManager::getXpToNextLevel(xp), toNextLevel) << xp;
    }
    EXPECT_EQ(LevelsManager::getLevelByIndex(0), LevelsManager::firstLevel());
    // Index 3 is one past the last of the three levels.
    EXPECT_EQ(LevelsManager::getLevelByIndex(3), nullptr);
    EXPECT_TRUE(device->logged("Exceeded max level, 3"));
}

TEST_F(Session, TheWondersTipComesBackWeeklyAndTheRatingIsAskedOnce) {
    startWith({{"levelInt", 4}});
    GameManager::setTipAsClosed("coll_wonders");
    // Exactly a week, at which the tip still counts as closed; the second added below brings it
    // back.
    goAwayFor(168h);
    EXPECT_EQ(GameManager::getWondersTabTipId(), "coll_wonders");
    advance(1s);
    EXPECT_EQ(GameManager::getWondersTabTipId(), "coll_wonders_interstitial");
    GameManager::setTipAsClosed("coll_wonders_interstitial");
    // The weekly tip is not kept as closed; closing it starts a new week instead, so the ordinary
    // tip id returns.
    EXPECT_FALSE(GameManager::isTipClosed("coll_wonders_interstitial"));
    EXPECT_EQ(GameManager::getWondersTabTipId(), "coll_wonders");

    for (const int level : {4, 5, 6}) {
        reachLevel(level);
        GameManager::inviteToRateIfNeeded();
        // The comparison gives 0 or 1. The alert of level 5 is left standing, so one alert at
        // level 6 means that no second was raised.
        EXPECT_THAT(shell.alerts, SizeIs(level >= 5));
    }
    EXPECT_EQ(serverSave()["inviteToRateShown"], "true");
}

}  // namespace

}  // namespace test
