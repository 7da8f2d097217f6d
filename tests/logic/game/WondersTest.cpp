/*
 * Checks when wonders appear, which ones are dealt and what they pay, by driving the game through
 * a clock that the tests advance. Each test calls start(), then acts through taps, absences or the
 * static managers, and reads the result from the shell, the profile or the save. shell.wonder is
 * the wonder on show; shell.endWonder closes it as caught or missed, after which the queue or the
 * timer goes on. The manager's state carries over from step to step, so the order of the steps
 * within a test matters.
 */
#include "Rules.h"
#include "logic/utils/Rndm.h"
#include "platform/core/Files.h"

namespace test {

namespace {

class Wonders : public GameTest {
protected:
    static Ptr<WonderModel> wonder(const std::string& id) { return WondersManager::getWonderModelById(id); }

    // Runs the wonders manager again on a catalogue that the configuration's rules would refuse.
    static void restartWondersWith(const std::function<void(Json&)>& change) {
        // The file is read anew on each call, so the changes of an earlier restart do not add up.
        // The change has to come before init, which receives the edited data.
        Json data = files::readEmbeddedJson("data/config.json")["wonders"];
        change(data);
        WondersManager::reset();
        WondersManager::init(data);
        WondersManager::start();
    }
};

TEST_F(Wonders, TheHeadOfTheDeckComesAfterItsDelayLessHalfASecondForEachTap) {
    start();
    waitForWonder();
    shell.endWonder(false);
    EXPECT_TRUE(WondersManager::noWonderEverCatched());

    const auto head = WondersManager::getDeckCopy().at(0);
    tap(10);
    // Ten taps at half a second each take 5 s off the delay. The two checks stand 100 ms apart, on
    // either side of the moment when the head is due.
    advance(head->next_delay * 1s - 5s - 100ms);
    EXPECT_EQ(shell.wonder, nullptr);
    advance(100ms);
    EXPECT_EQ(shell.wonder, head);

    shell.endWonder(false);
    tap(10);
    reachLevel(2);  // The wait for the new deck's head keeps the taps.
    const auto nextHead = WondersManager::getDeckCopy().at(0);
    advance(nextHead->next_delay * 1s - 5s - 100ms);
    EXPECT_EQ(shell.wonder, nullptr);
    advance(100ms);
    EXPECT_EQ(shell.wonder, nextHead);
}

TEST_F(Wonders, TheDeckHoldsOnlyWhatTheLevelHasUnlocked) {
    start();
    for (const int level : {2, 5, 13, 30}) {
        reachLevel(level);
        std::map<std::string, int> copies;
        for (const auto& card : WondersManager::getDeckCopy()) {
            EXPECT_LE(card->levelMin, level);
            ++copies[card->kind_id()];
        }
        for (const auto& regular : WondersManager::getRegularWonders()) {
            // For a wonder that is not in the deck, operator[] gives 0, so counts of zero are
            // checked too. deckList begins with level 1, hence level - 1.
            EXPECT_EQ(copies[regular->id()], regular->deckList.at(level - 1)) << regular->id() << " at level " << level;
        }
    }
}

TEST_F(Wonders, AWonderAskedForDuringAnotherWaitsItsTurn) {
    start();
    WondersManager::startWonder(wonder("3001"));
    WondersManager::startWonderPack({wonder("3002"), wonder("3004")});
    WondersManager::startWonder(wonder("3005"));
    // Wonders play in the order of the requests, with the pack's two between their neighbours. A
    // miss moves the line on as a catch does, but leaves no entry in the save.
    for (const auto& [id, caught] : {std::pair{"3001", true}, {"3002", false}, {"3004", true}, {"3005", false}}) {
        EXPECT_EQ(waitForWonder()->id(), id);
        shell.endWonder(caught);
    }
    EXPECT_EQ(serverSave()["wonders"],
              (Json{{{"id", "3001"}, {"count", "1,0,0,0,0,0,0,0"}}, {{"id", "3004"}, {"count", "1,0,0,0,0,0,0,0"}}}));
    EXPECT_TRUE(WondersManager::isWaiting());

    // The gift opening plays its challenges without the wonders manager.
    shell.startWonder(ChallengesManager::wonders[0], true);
    // This request waits behind the challenge, so the catch below belongs to the challenge and
    // must not count for 3005.
    WondersManager::startWonder(wonder("3005"));
    shell.endWonder(true);
    EXPECT_EQ(wonder("3005")->receivedEver(), 0);
    EXPECT_EQ(waitForWonder()->id(), "3005");
}

TEST_F(Wonders, TheCatchThatCompletesAFamilyHasNoBonusYet) {
    start();
    const auto reward = [this](const Ptr<Collectible>& caught) {
        WondersManager::startWonder(wonder(caught->id()));
        // Luck is read while the wonder is on show, so the difference holds just what ending it
        // paid.
        const double before = ProfileManager::luck();
        shell.endWonder(true);
        return ProfileManager::luck() - before;
    };
    const double plain = wonder("3001")->lps_factor * 5;
    // The last member still pays the plain amount, although it completes the family. The 5% bonus
    // starts with the next catch and is rounded up.
    for (const auto& member : VariationsManager::getAllCollectibles(*wonder("3001"))) EXPECT_EQ(reward(member), plain);
    EXPECT_THAT(shell.completedFamilies, ElementsAre("3001"));
    EXPECT_EQ(reward(wonder("3001")), std::ceil(plain * 1.05));
    EXPECT_FALSE(WondersManager::wonderTutorialModel->isFamilyComplete());
    EXPECT_FALSE(ChallengesManager::wonders[0]->isFamilyComplete());
}

TEST_F(Wonders, LeavingSchedulesOneWonderForTomorrowsNoon) {
    start();  // At 09:00.
    goAwayFor(1s);
    goAwayFor(1s);
    const Json appointments = ProfileManager::scheduledWonders();
    // From 09:00 to noon of the next day is 27 hours. DEFAULT_START is in milliseconds, while the
    // appointments count in seconds.
    const int64_t noon = ManualClock::DEFAULT_START / 1000 + 27 * 3600;
    ASSERT_THAT(appointments, SizeIs(1));
    const std::string key = "_" + std::to_string(noon);
    EXPECT_EQ(appointments.at(key)["timestamp"], noon - 120);

    // The clock now stands near 11:50, short of the timestamp at 11:58. The ten minutes below lead
    // past it, and the wonder shows 2.5 s after that return.
    goAwayFor(26h + 50min);
    advance(3s);
    EXPECT_EQ(shell.wonder, nullptr) << "too early";
    goAwayFor(10min);
    advance(2400ms);
    EXPECT_EQ(shell.wonder, nullptr);
    advance(100ms);
    ASSERT_NE(shell.wonder, nullptr);
    EXPECT_TRUE(shell.wonder->scheduledOnly);
    // The used appointment keeps its key with a null value; at() would throw if the key were gone.
    EXPECT_TRUE(ProfileManager::scheduledWonders().at(key).is_null());
}

TEST_F(Wonders, APackPlaysAllItsWondersBeforeTheTimerRunsAgain) {
    start();
    UpgradesManager::executePack(UpgradesManager::modelsById.at("packs.6"));
    int played = 0;
    // The loop ends at the first moment without a wonder, so each next one must be on show by the
    // time endWonder returns.
    for (; shell.wonder; ++played) {
        EXPECT_FALSE(WondersManager::isWaiting());
        EXPECT_LE(shell.wonder->regularLevelMin(), 11);
        shell.endWonder(true);
    }
    EXPECT_EQ(played, 25);
    EXPECT_TRUE(WondersManager::isWaiting());
    EXPECT_THAT(WondersManager::generateWonderPack(2, 3, 1), SizeIs(4));
}

TEST_F(Wonders, WithNothingToDealTheTimerStopsAndPacksAreEmpty) {
    start();
    restartWondersWith([](Json& data) { data["wonders_deck"] = Json::object(); });
    tap();
    WondersManager::resume();
    EXPECT_FALSE(WondersManager::isWaiting());
    EXPECT_TRUE(device->logged("Wonders Deck contains 0 item."));

    restartWondersWith([](Json& data) { data["list"] = Json::array(); });
    UpgradesManager::executePack(UpgradesManager::modelsById.at("packs.6"));
    EXPECT_EQ(shell.wonder, nullptr);
}

TEST_F(Wonders, TheBlankCardShowsNothingAndTheWaitGoesOn) {
    start();
    restartWondersWith([](Json& data) {
        // The row is a copy, so it survives when data is replaced below.
        Json row = recordIn(data["list"], "auto_trigger", "true");
        row.update({{"unique_id", 0}, {"next_delay", 1}});
        for (const char letter : std::string("abcdef")) row.erase(std::string("variation_") + letter);
        data = {{"list", Json::array({row})}, {"wonders_deck", {{"0", {2}}}}};
    });
    const auto listener = make<Object>();
    int waits = 0;
    WondersManager::wonderTimerComplete.add(listener, [&waits] { ++waits; });
    advance(5s);
    // With a delay of 1 s the timer completes five times in 5 s, so it starts again even though
    // there is no wonder to end.
    EXPECT_EQ(waits, 5);
    EXPECT_EQ(shell.wonder, nullptr);
}

TEST_F(Wonders, ADrawFallsToTheMemberWhoseShareHoldsIt) {
    start();
    Json letters = Json::array();
    // The letters are shuffled on purpose: shares must follow the letters, not the order of this
    // list.
    for (const auto* id : {"f", "a", "c", "b", "e", "d"}) letters.push_back({{"id", id}, {"chance", 0.1}});
    // These chances stop at 0.9.
    const Json row = {{"level", 1},      {"chance", 0.3},   {"chance_a", 0.2}, {"chance_b", 0},
                      {"chance_c", 0.1}, {"chance_d", 0.1}, {"chance_e", 0.1}, {"chance_f", 0.1}};
    VariationsManager::init(letters, {}, Json::array({row}));

    const auto drawAt = [](double value, int (*draw)()) {
        // The seed is picked so that seed * 16,807 comes to about value * 2,147,483,647. For 0.29
        // it is 37,054, which gives 0.289998. Each draw needs its own seeding.
        Rndm::instance().setSeed(static_cast<uint32_t>(value * 2'147'483'647 / 16'807));
        return draw();
    };
    // The shares add up to these bounds: none to 0.3, a to 0.5, b empty, c to 0.6, d to 0.7, e to
    // 0.8, f to 0.9. So 0.51 skips b and gives 3, and 0.95 lies past the end and gives 0.
    for (const auto& [value, index] : {std::pair{0.29, 0}, {0.31, 1}, {0.51, 3}, {0.89, 6}, {0.95, 0}}) {
        EXPECT_EQ(drawAt(value, VariationsManager::getRandomVariationIndex), index) << value;
    }
    // 0.99 of 0.6 is 0.594, within c's share; 0.99 of 0.2 is 0.198, below the first bound of 0.3.
    EXPECT_EQ(drawAt(0.99, VariationsManager::getRandomRareVariationIndex), 3) << "up to 0.6";
    EXPECT_EQ(drawAt(0.99, VariationsManager::getRandomUltraRareVariationIndex), 0) << "up to 0.2";
    reachLevel(2);
    EXPECT_EQ(drawAt(0.89, VariationsManager::getRandomVariationIndex), 0) << "a level without a row";
}

}  // namespace

}  // namespace test
