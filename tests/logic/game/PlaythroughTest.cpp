/*
 * Plays one long game from the first taps to the hatching of the phoenix egg, then launches again
 * and checks that nothing was lost. The helpers must run in the order of the test, as each goes on
 * from the level, goal and gifts that the one before left. Each launch has its own process, so
 * that no state of the managers can survive in memory, and a notes file carries the expected
 * progress from the first to the second.
 */
#include "Rules.h"
#include "platform/core/Files.h"

namespace test {

namespace {

// What a player would miss after a restart.
Json progress() {
    Json friends;
    for (const auto& person : FriendsManager::getActiveFriends(true)) {
        friends[person->fb_id] = {person->sent(), person->received(), person->getGiftsSaveModel()};
    }
    // Luck is left out because it grows with the time between the launches. The test checks it
    // separately.
    return {{"level", ProfileManager::levelInt()},
            {"xp", ProfileManager::xp()},
            {"phoenix", ProfileManager::phoenix()},
            {"owned", GameManager::totalCollectiblesOwned()},
            {"lps", ProfileManager::totalLps()},
            {"price", gift(CLOVER)->costSender()},
            {"gifts", {ProfileManager::totalGiftsSent(), ProfileManager::totalGiftsReceived()}},
            {"friends", friends},
            {"wonders", WondersManager::getWondersCountData()},
            {"goal", GoalsManager::currentGoal->id},
            {"free", UpgradesManager::freeUpgradesIds()},
            {"offlineUntil", UpgradesManager::alwaysZindyExpiresOn()},
            {"tips", GameManager::tipsClosed()},
            {"appointments", ProfileManager::scheduledWonders()}};
}

void playFirstGoals(Game& game) {
    EXPECT_EQ(ProfileManager::totalLps(), 5) << "the bot's welcome gift";
    game.tap(15);
    game.claimGoal();

    for (int caught = 0; caught < 2; ++caught) {
        // Read while the wonder is still in play, since ending it as caught pays this amount.
        const double reward = game.waitForWonder()->catchedReward();
        const double before = ProfileManager::luck();
        game.shell.endWonder(true);
        EXPECT_EQ(ProfileManager::luck(), before + reward);
    }
    game.claimGoal();

    const double before = ProfileManager::luck();
    ASSERT_TRUE(game.send(CLOVER, zorod()));
    EXPECT_EQ(ProfileManager::luck(), before - 40);
    ASSERT_TRUE(game.send(CLOVER, zorod()));
    EXPECT_EQ(ProfileManager::levelInt(), 2);
    game.claimGoal();

    // Gives the bot time to send its gift in return, which the opening below needs.
    game.advance(45s);
    const double rate = ProfileManager::totalLps();
    ASSERT_TRUE(game.openBundleFrom(ZOROD));
    EXPECT_GT(ProfileManager::totalLps(), rate);
}

void exchangeWith(Game& game, const StandIn::Account& bob) {
    // Challenges such as GHOST open at level 6, so the sends below depend on this.
    reachLevel(6);
    game.claimGoal();
    ASSERT_TRUE(game.send(HORSESHOE, game.friendOf(bob)));
    ASSERT_TRUE(game.send(GHOST, game.friendOf(bob)));
    ASSERT_TRUE(game.send(GHOST, zorod()));
    // Only the two gifts for Bob become requests. The one for the bot does not go through his
    // list.
    EXPECT_THAT(game.servers.requestsOf(bob.facebookId), SizeIs(2));

    game.servers.sendGifts(bob, game.me, "1002c", 2);
    game.servers.sendGifts(bob, game.me, GHOST, 2);
    game.poll();
    ASSERT_TRUE(game.openBundleFrom(bob.facebookId));
    // Bob's items and challenges wait in separate bundles, so the same sender is opened twice.
    ASSERT_TRUE(game.openBundleFrom(bob.facebookId));
    EXPECT_EQ(gift("1002c")->receivedEver(), 2);
    game.claimGoal();

    ChallengesManager::initChallengesSequence();
    ChallengesManager::setChallengeAsWon(ChallengesManager::getNextChallenge());
    ChallengesManager::setChallengeAsLost(ChallengesManager::getNextChallenge());
    // Of the two challenges one was won and one lost, and only the win counts as received.
    EXPECT_EQ(gift(GHOST)->receivedEver(), 1);
}

void hatchEgg(Game& game) {
    reachLevel(LevelsManager::levelsCount());
    ASSERT_TRUE(GiftsManager::pendingGiftsBundles.at(0)->isPhoenixEgg());
    GiftsManager::hatchPhoenixEgg();
    EXPECT_EQ(ProfileManager::phoenix(), 1);
    // Hatching trades the progress for the phoenix: level, luck and price go back to the start,
    // and the rate is again the 5 of the welcome gift.
    EXPECT_EQ(ProfileManager::levelInt(), 1);
    EXPECT_EQ(ProfileManager::luck(), 0);
    EXPECT_EQ(ProfileManager::totalLps(), 5);
    EXPECT_EQ(gift(CLOVER)->costSender(), 40);
    EXPECT_EQ(game.serverSave()["prestige"], 1);
}

TEST(Playthrough, ASecondLaunchRestoresAllThatTheFirstPlayed) {
    const Path notes = testFolder() / "progress";
    inOwnProcess([&] {
        Game game;
        const auto bob = game.servers.account("Bob Ray");
        game.start();
        playFirstGoals(game);
        exchangeWith(game, bob);
        hatchEgg(game);
        // Played after the hatching, so that the save also holds something newer than the reset.
        game.send(CLOVER, game.friendOf(bob));
        GameManager::setTipAsClosed("coll_gifts");

        UpgradesManager::purchase(UpgradesManager::modelsById.at("zindy.0"));
        game.serverSave();
        const double before = ProfileManager::luck();
        game.goAwayFor(1h);
        EXPECT_NEAR(ProfileManager::luck(), before + 5 * 3600, 5);

        const Json save = game.saveNow();
        ASSERT_FALSE(files::writeObject(notes, {{"progress", progress()}, {"save", save}}));
    });
    inOwnProcess([&] {
        const Json before = files::readObject(notes).value();
        // The second launch must start later than the first one's save. Three hours leave room for
        // the hour away, and the upgrade bought for a day still runs.
        Game game({.runtime = {.startTime = ManualClock::DEFAULT_START + Millis(3h).count(), .seed = 2}});
        game.launch();
        ASSERT_EQ(game.shell.screen, "homeScreen") << "no login is needed";
        // Unordered, since friends who tie may change places.
        EXPECT_EQ(nlohmann::json(progress()), nlohmann::json(before["progress"]));
        const double secondsAway = DateTimeUtils::getNowUTCSeconds() - toNumber(before["save"]["timestamp"]);
        // The whole time between the save and this launch is paid at 5 a second. After 7200
        // seconds, for example, that would be 36000.
        EXPECT_EQ(ProfileManager::luck(), toNumber(before["save"]["luck"]) + 5 * secondsAway);
    });
}

}  // namespace

}  // namespace test
