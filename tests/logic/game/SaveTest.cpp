/*
 * Drives a simulated game, with its test servers and stepped clock, through saving: when saves go
 * out, what they hold, and how odd or refused saves are met. A case plants a save on the server,
 * starts or logs in a session, lets time advance, and compares the server's copy or the number of
 * save requests with the state of the managers. Hooks on the two save paths must be set before the
 * moment under test, as they see nothing earlier. The long case plays in one process and restores
 * in a second, which share a file holding the acknowledged save.
 */
#include "Rules.h"
#include "logic/managers/app/SfxManager.h"

namespace test {

namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// A save travels alone, or batched with analytics.
constexpr std::array SAVE_PATHS = {"/models/set", "/saveAndTrack"};

// Has the shape of the saved "goalsData14" member, so the same helper plants a goal and states the
// expected one.
Json goalAt(int id, double count) {
    return {{"currentGoalId", id}, {"currentGoalCount", count}};
}

// Each save that the server takes from then on, with the moment when it took it.
class SaveLog {
public:
    // The save is the server's own copy read back after the request, not the body of the request,
    // so it shows what a later login would get.
    struct Taken {
        Millis at;
        Json save;
    };

    // Both paths get the same handler, so the order of entries is the order of serving whichever
    // path a save takes. The handler still serves each message, and the game goes on as if nothing
    // listened. It holds the game by reference, so the game must live as long as the handlers can
    // be called.
    explicit SaveLog(Game& game) {
        for (const auto* path : SAVE_PATHS) {
            // The network may outlive the log.
            game.network->script(path, [taken = this->taken, &game](const HttpMessage& message) {
                // Serving comes first: read before that, the server's copy would still be the
                // previous save.
                const Answer answer = game.servers.serve(message);
                taken->push_back({game.clock->elapsed(), game.servers.saveOf(game.me)});
                return answer;
            });
        }
    }

    // This is the live list, which grows while the game runs, so a case that compares counts has
    // to copy the size first.
    const std::vector<Taken>& saves() const { return *taken; }

    // The times between one save and the next, in milliseconds.
    std::vector<int64_t> gaps() const {
        std::vector<int64_t> times;
        // Starts at the second entry: saves at 0, 2000 and 4100 ms give 2000 and 2100. With fewer
        // than two saves the result is empty, which satisfies any Each matcher, so the cases check
        // the number of saves as well.
        for (size_t index = 1; index < taken->size(); ++index) {
            times.push_back(((*taken)[index].at - (*taken)[index - 1].at).count());
        }
        return times;
    }

private:
    // Shared with the handlers, and created before the constructor's body runs, so that they copy
    // a pointer that is already set.
    Ptr<std::vector<Taken>> taken = std::make_shared<std::vector<Taken>>();
};

class Save : public GameTest {
protected:
    // Counts requests sent, whatever the answer. Both paths are summed because a save may take
    // either.
    size_t savesSent() const { return network->sent(SAVE_PATHS[0]).size() + network->sent(SAVE_PATHS[1]).size(); }
};

TEST_F(Save, AFailedReadOffersARetryAndOverwritesNothing) {
    plantSave({{"levelInt", 12}, {"luck", 9000}});
    launch();
    // Set before the login, so that the session's first read of the save is the one that fails.
    network->inject("/models/get", {.unreachable = true});
    logIn();
    // Two minutes span several periods of the thirty-second timer, so a session that saved without
    // having read would show here.
    advance(2min, 1s);
    EXPECT_FALSE(GameManager::initiated);
    EXPECT_EQ(savesSent(), 0);

    // The network heals before the alert is dismissed, because the dismissal sets off the retry.
    network->heal();
    EXPECT_EQ(shell.dismissAlert().title, "Error");
    waitUntil("the session", [] { return GameManager::initiated; });
    EXPECT_EQ(ProfileManager::levelInt(), 12);
    // The planted 9000 comes back, so no default was written over it during the failure.
    EXPECT_EQ(saveNow()["luck"], 9000);
}

TEST_F(Save, RequestsDuringASaveAreFollowedByOneFreshSave) {
    start();
    serverSave();
    const size_t before = savesSent();
    // This save is still under way when the three requests below arrive.
    SaveManager::save();
    for (const double luck : {100, 200, 300}) {
        ProfileManager::setLuck(luck);
        SaveManager::save();
    }
    // The luck must be at least the last of the three values, so the following save is built from
    // the state after the requests and not from that of the first one. Luck may also flow in by
    // itself, hence no exact match.
    EXPECT_GE(serverSave()["luck"], 300);
    // One for the save under way and one for all three requests together.
    EXPECT_EQ(savesSent(), before + 2);
}

TEST_F(Save, TheFirstSaveWaitsForWondersAndGoalsAndKeepsUnknownWonders) {
    // The bot's first gifts ask for a save before either is restored.
    const Json caught = {{"id", "3001b"}, {"count", "3,0,0,0,0,0,0,0"}};
    // No wonder of the catalogue answers to this id. The extra note shows that the record is
    // carried over whole and not rebuilt from known members.
    const Json unknown = {{"id", "3999"}, {"count", "1,2"}, {"note", "from a newer catalogue"}};
    const Json goal = {{"currentGoalId", 10}, {"currentGoalCount", 42}};
    plantSave({{"wonders", {caught, unknown}}, {"goalsData14", goal}});
    launch();
    std::vector<Json> saves;
    const auto noteSave = [&](const HttpMessage& message) {
        const Answer answer = servers.serve(message);
        saves.push_back(servers.saveOf(me));
        return answer;
    };
    // Hooked before the login, since the save of interest is the first one of the session.
    for (const auto* path : SAVE_PATHS) network->script(path, noteSave);
    logIn();
    // An assertion rather than an expectation, as the lines below index the first save.
    ASSERT_THAT(saves, SizeIs(1));
    EXPECT_EQ(saves[0]["wonders"], (Json{caught, unknown}));
    EXPECT_EQ(saves[0]["goalsData14"], goal);
}

TEST_F(Save, TapsAndLuckAreSavedAtMostEveryTwoSecondsAndTheLatestFollows) {
    constexpr int64_t WINDOW = Millis(SaveManager::COALESCING_INTERVAL).count();
    // Allowed on top of the window, since a save falls due between frames and is noted when
    // served.
    constexpr int64_t LATE = Millis(2 * FRAME).count();  // The frame that sends it and the one that serves it.
    struct Case {
        int goalId;
        bool taps;  // Otherwise only the luck that flows in every tick.
    };
    launch();
    // Goal 10 counts taps and goal 16 counts luck earned, so each case has progress that changes
    // throughout the run.
    for (const auto& [goalId, taps] : {Case{10, true}, Case{16, false}}) {
        plantSave({{"goalsData14", goalAt(goalId, 0)}});
        logIn();
        serverSave();
        // Lets the window of the login's save run out, so that the first change in the loop can be
        // saved without waiting.
        advance(SaveManager::COALESCING_INTERVAL);
        const SaveLog log(*this);
        // Fifty steps of 100 ms make five seconds: saves near 0, 2 and 4 s, so three at most, and
        // two if the first comes late.
        for (int step = 0; step < 50; ++step) {
            if (taps) tap();
            advance(100ms);
        }
        // Read before the extra wait, as the progress that the closing save must have caught up
        // with.
        const double count = GoalsManager::currentGoalCount;
        ASSERT_GT(count, 0);
        EXPECT_THAT(log.saves().size(), AllOf(Ge(2), Le(3))) << goalId;
        EXPECT_THAT(log.gaps(), Each(AllOf(Ge(WINDOW), Le(WINDOW + LATE)))) << goalId;

        advance(SaveManager::COALESCING_INTERVAL);
        EXPECT_GE(toNumber(log.saves().back().save["goalsData14"]["currentGoalCount"]), count) << goalId;
        if (taps) {
            // Near 0, 2, 4 and 6 s. Nothing is tapped after the fifth second, so the fourth save
            // carries what the third missed.
            EXPECT_EQ(log.saves().size(), 4) << "and the last taps at the end of the window";
        }

        // A gift is saved at once, in the middle of a window.
        const size_t before = log.saves().size();
        // The tap leaves a change that could wait for its window; the gift then brings a single
        // save for both, not one each.
        tap();
        send(CLOVER, zorod());
        // One frame sends the save and the next serves it, the same two frames that LATE allows.
        runFrames(2);
        ASSERT_EQ(log.saves().size(), before + 1) << goalId;
        EXPECT_EQ(log.saves().back().save["totalGiftsSent"], ProfileManager::totalGiftsSent());
        GameManager::logout();
    }
}

// The save that the luck put off goes as the game leaves the foreground: in the background nothing moves, and
// nothing is sent.
TEST_F(Save, TheLuckThatWaitsForItsSaveIsSavedOnLeavingAndNothingInTheBackground) {
    startWith({{"goalsData14", goalAt(16, 0)}});
    ProfileManager::meModel->setLps(50);
    advance(2s);
    saveNow();
    // One second is half a window, so the luck earned in it has not been sent yet when the game
    // leaves.
    advance(1s);
    const SaveLog log(*this);
    loop().setActive(false);
    // Read after leaving, so that it is the value at which the luck stands still.
    const double luck = ProfileManager::luck();
    EXPECT_EQ(toNumber(serverSave()["luck"]), luck);
    const size_t onLeaving = log.saves().size();
    EXPECT_EQ(onLeaving, 1);

    advance(10s);
    EXPECT_EQ(log.saves().size(), onLeaving) << "in the background";
    loop().setActive(true);
    advance(SaveManager::COALESCING_INTERVAL);
    EXPECT_GT(toNumber(serverSave()["luck"]), luck) << "and the luck after the return";
}

TEST_F(Save, TheTimerSavesEveryThirtySecondsFromTheLastSave) {
    start();
    advance(20s);
    // Moves the start of the count: at 49 s after the start there is still no timed save, though
    // one counted from the start would have come at 30 s. It comes between 29 and 31 s after this
    // save.
    saveNow();
    const size_t before = savesSent();
    advance(29s);
    EXPECT_EQ(savesSent(), before);
    advance(2s);
    EXPECT_EQ(savesSent(), before + 1);
    EXPECT_EQ(ProfileManager::lastSaveTimestamp(), toNumber(serverSave()["timestamp"]));
}

TEST_F(Save, OddLevelsAndProgressionsCostNoLevel) {
    launch();
    struct Case {
        Json level;
        Json progression;
        int expectedLevel;
        double expectedShare;
    };
    const int last = LevelsManager::levelsCount();
    // A progression that is text or negative becomes 0 and the level stays; a level below the
    // first becomes 1.
    for (const auto& [level, progression, expectedLevel, expectedShare] :
         {Case{20, "soon", 20, 0}, Case{20, -3, 20, 0}, Case{20, 0.25, 20, 0.25}, Case{-4, 0, 1, 0}}) {
        plantSave({{"levelInt", level}, {"progression", progression}});
        logIn();
        EXPECT_EQ(ProfileManager::levelInt(), expectedLevel) << progression;
        EXPECT_EQ(ProfileManager::progression(), expectedShare) << progression;
        serverSave();
        GameManager::logout();
    }

    const auto bob = servers.account("Bob Ray");
    // The level is far beyond the range of an int, so it has to be limited before it is converted.
    // The prestige ends at 7, the last tier.
    servers.plantSave(bob, {{"levelInt", 1e12}, {"prestige", 99}});
    plantSave({{"levelInt", last + 30}, {"prestige", 2}});
    logIn();
    advance(1s);
    EXPECT_EQ(ProfileManager::levelInt(), last);
    // A save beyond the last level counts as having reached it, so the egg is waiting, and with no
    // next level the progression is saved as null.
    EXPECT_TRUE(GiftsManager::pendingGiftsBundles.at(0)->isPhoenixEgg());
    EXPECT_TRUE(saveNow().at("progression").is_null());
    EXPECT_EQ(friendOf(bob)->levelInt(), last);
    EXPECT_EQ(friendOf(bob)->phoenix(), 7);
}

TEST_F(Save, ASaveOfTheWrongShapeStillStartsAndSaves) {
    Json fields;
    // Each field gets a list of null, a huge number, a text and an object with ill-typed members.
    // That is wrong for a field that wants a number, and its entries are wrong for a field that
    // wants a list.
    for (const auto* key : {"luck", "prestige", "scheduledWonders", "totalGiftsSent", "tipsClosed", "friends",
                            "wonders", "freeUpgradesIds", "goalsData14", "alwaysZindyExpiresOn", "timestamp"}) {
        fields[key] = {nullptr, 1e300, "x", {{"gifts", {7, nullptr}}, {"id", {1}}, {"count", -1}}};
    }
    startWith(fields);
    tap();
    // Leaving and returning also runs the code that reads the odd timestamps and expiry times.
    goAwayFor(1min);
    // The unusable goal falls back to goal 0, where the one tap above is counted.
    EXPECT_EQ(saveNow()["goalsData14"], (Json{{"currentGoalId", 0}, {"currentGoalCount", 1}}));
}

TEST_F(Save, ARejectedSaveLogsThePlayerOut) {
    // Each pair holds what happens on the server behind the session's back, and the key of the
    // alert that the next save must bring.
    const std::pair<std::function<void()>, const char*> rejections[] = {
        {[this] { servers.takeSession(me); }, "alert_multi_devices"},
        {[this] {
             plantSave({{"luck", 7}});
         },
         "alert_wrong_save"},
    };
    launch();
    for (const auto& [otherDeviceActs, message] : rejections) {
        logIn();
        // Lets the session's own save arrive first, so that the other device acts on a settled
        // state.
        serverSave();
        otherDeviceActs();
        saveNow();
        EXPECT_EQ(shell.screen, "loginScreen");
        EXPECT_EQ(shell.dismissAlert().message, L(message));
        const size_t before = savesSent();
        // Long enough for several timed saves, had the logout left the timer running.
        advance(2min, 1s);
        EXPECT_EQ(savesSent(), before);
    }
}

TEST_F(Save, ProgressMadeOfflineIsSavedWhenTheNetworkReturns) {
    start();
    setOnline(false);
    send(CLOVER, zorod());
    // Longer than the timer's thirty seconds, so a timed save falls due while offline.
    advance(40s);
    // A new player's save already counts one gift, so 1 means that the gift sent offline has not
    // arrived.
    EXPECT_EQ(servers.saveOf(me)["totalGiftsSent"], 1);
    setOnline(true);
    // A full period of the timer, so the next save needs no action by the player.
    advance(31s);
    EXPECT_EQ(servers.saveOf(me)["totalGiftsSent"], 2);
    EXPECT_THAT(shell.alerts, IsEmpty());
}

TEST_F(Save, TheBackgroundMutesSoundsWithoutTouchingTheSwitch) {
    start();
    loop().setActive(false);
    EXPECT_EQ(SfxManager::play("SEND_SUCCESS"), nullptr);
    // The switch is saved as text, and it stays on although the sound above was refused.
    EXPECT_EQ(saveNow()["soundsOn"], "true");
    loop().setActive(true);
    EXPECT_NE(SfxManager::play("SEND_SUCCESS"), nullptr);
}

TEST_F(Save, SavedHistoriesAreMergedAndRepaired) {
    // The arguments after the gift are the counts received, then those sent, one number per
    // variation.
    Json record = friendRecord("77", "Old Friend", CLOVER, "1,2", "60000,-5");
    record["gifts"].push_back({{"id", CLOVER}, {"received", "4,x,9"}, {"sent", "0"}});
    record["gifts"].push_back({{"id", "1999"}, {"received", "8"}, {"sent", "2"}});
    startWith({{"friends", {record, friendRecord(ZOROD, "Zorod", HORSESHOE, "5,3", "9")}},
               {SaveManager::FIX_CORRUPTED_DATA_FLAG_NAME, nullptr}});

    const Json friends = saveNow()["friends"];
    const Json oldFriend = recordIn(friends, "fb_id", "77");
    EXPECT_EQ((Json{oldFriend["lastItemSentTimestamp"], oldFriend["lastChallengeSentTimestamp"],
                    oldFriend["lastItemReceivedTimestamp"], oldFriend["lastChallengeReceivedTimestamp"]}),
              (Json{0, 0, 1, 1}))
        << "unset gift times: a first gift answers the friend";
    const Json gifts = oldFriend["gifts"];
    // The two clover records become one: 1 and 4 received make 5, and 2 plus an unreadable entry
    // stays 2. The negative sent count becomes 0, and both rows are filled up to eight entries.
    EXPECT_EQ(gifts[0], (Json{{"id", CLOVER}, {"sent", "123,0,0,0,0,0,0,0"}, {"received", "5,2,0,0,0,0,0,0"}}));
    EXPECT_EQ(gifts[1]["received"], "8,0,0,0,0,0,0,0");
    EXPECT_EQ(recordIn(friends, "fb_id", ZOROD)["gifts"][0]["received"], "1,1,0,0,0,0,0,0");
    // The 5 and 2 of the merged row; the bot's record holds horseshoes and adds nothing here.
    EXPECT_EQ(gift(CLOVER)->receivedEver(), 7);
    EXPECT_TRUE(FriendsManager::getFriendByFacebookId("77")->hidden());
}

TEST_F(Save, AVariationSentAfterAHatchIsRecorded) {
    startWith({{"prestige", 1}, {"friends", {friendRecord("77", "Old Friend", "1001f", "0", "0,2")}}});
    // The level alone would lock this gift, and without that the case would prove nothing.
    ASSERT_GT(gift("1001f")->levelMin, ProfileManager::levelInt());
    const auto person = FriendsManager::getFriendByFacebookId("77");
    person->addGiftSent(*gift("1001f"));
    // The two in the saved history and the one just sent.
    EXPECT_EQ(person->sent(), 3);
    person->addGiftSent(*gift(GHOST));
    EXPECT_EQ(person->sent(), 3) << "a locked family";
}

TEST_F(Save, TheDevelopersResetIsSavedWhole) {
    startWith({{"levelInt", 9}, {"prestige", 2}, {"luck", 500}, {"wonders", {{{"id", "3001"}, {"count", "1"}}}}});
    serverSave();
    const size_t before = savesSent();
    ProfileManager::hardReset();
    Json save = serverSave();
    // One request for the entire reset, so the server never holds a half-reset player.
    EXPECT_EQ(savesSent(), before + 1);
    EXPECT_EQ((Json{save["levelInt"], save["prestige"], save["luck"]}), (Json{1, 0, 0}));
    EXPECT_THAT(save["wonders"], IsEmpty());
    EXPECT_THAT(save["friends"], IsEmpty());
}

// A new player taps ten times a second for a quarter of an hour with a goal of taps, then as long with a goal of
// luck, and the game is killed.
TEST(LongSave, HalfAnHourOfTapsThenLuckSavesEveryTwoSecondsAndLosesNothingAcknowledged) {
    constexpr Millis STEP = 100ms;
    constexpr Millis HALF = 15min;
    // The first process leaves its acknowledged save here, and nothing else passes to the second.
    const Path notes = testFolder() / "acknowledged";
    inOwnProcess([&] {
        Game game;
        game.network->recording = false;
        game.startWith({{"goalsData14", goalAt(10, 0)}});
        const SaveLog log(game);
        std::vector<double> luckHeld;  // At each step.
        for (Millis played = 0ms; played < 2 * HALF; played += STEP) {
            // Comes once, after 9,000 of the 18,000 steps.
            if (played == HALF) {
                // As a start from a save at that goal does.
                GoalsManager::setSavedGoalsProgress(goalAt(16, 0));
                GoalsManager::init();
            }
            game.tap();
            game.advance(STEP, STEP);
            luckHeld.push_back(ProfileManager::luck());
        }
        EXPECT_EQ(GoalsManager::currentGoal->type, GoalsManager::GOAL_TYPE_EARN_LUCK);
        // 1,800 s in windows of 2 s make 900, of which nine tenths, 810, must have been used.
        EXPECT_GE(log.saves().size(), 2 * HALF / SaveManager::COALESCING_INTERVAL * 9 / 10) << "it kept saving";
        EXPECT_THAT(log.gaps(), Each(Ge(Millis(SaveManager::COALESCING_INTERVAL).count())));

        // A kill loses at most the last two seconds.
        const Json acknowledged = game.servers.saveOf(game.me);
        // A window of 2,000 ms plus two steps for sending and serving makes 22 steps of 100 ms.
        const size_t stepsLost = (SaveManager::COALESCING_INTERVAL + 2 * STEP) / STEP;
        // The last entry is the state at the kill, so this looks 22 steps further back.
        EXPECT_GE(toNumber(acknowledged["luck"]), luckHeld[luckHeld.size() - 1 - stepsLost]);
        ASSERT_FALSE(files::writeObject(notes, acknowledged));
    });
    inOwnProcess([&] {
        const Json acknowledged = files::readObject(notes).value();
        // One hour after the first game's start, and so past the half hour it played: the saved
        // timestamp lies in the past, as after a real restart.
        Game game({.runtime = {.startTime = ManualClock::DEFAULT_START + Millis(1h).count()}});
        game.launch();
        ASSERT_EQ(game.shell.screen, "homeScreen");
        const Json restored = game.saveNow();
        // Besides those, the goal of luck stood complete, so it is passed over, and the bot's unset gift times
        // read as a first gift.
        const std::set<std::string> changing = {"timestamp", "meta", "goalsData14", "friends"};
        // Walks the members of the acknowledged save, so one that went missing in the restored
        // save fails too.
        for (const auto& [key, value] : acknowledged.items()) {
            if (!changing.contains(key)) {
                EXPECT_EQ(restored[key], value) << key;
            }
        }
        EXPECT_EQ(acknowledged["goalsData14"], goalAt(16, 21'000));
        EXPECT_EQ(restored["goalsData14"], goalAt(17, 0));
        // The friends differ as a whole through those times, so the histories in the bot's record
        // are compared one by one.
        for (const auto* key : {"gifts", "passiveGifts", "maxGiftReceivedIndex"}) {
            EXPECT_EQ(restored["friends"][0][key], acknowledged["friends"][0][key]) << key;
        }
    });
}

}  // namespace

}  // namespace test
