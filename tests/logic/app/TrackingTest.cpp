/*
 * Checks which events and transactions the tracking code sends in production, and what it logs
 * outside it. The fixture starts a game on its own copy of the data, marked as production; tests
 * then act through the managers and read the batches that the fake network recorded. Events leave
 * with a save, so sentWith saves before it reads. It also moves a cursor past what it has read, so
 * most tests call it once at the beginning to drop what the start itself reported.
 */
#include <gmock/gmock.h>

#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/MeModel.h"
#include "support/logic/Game.h"

namespace test {
namespace {

using namespace logic;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The game in the production environment, where events go to the server with each save.
class Tracking : public GameTest {
protected:
    void SetUp() override {
        // The order matters: the data is copied, the copy is marked as production, and the device
        // is pointed at it before the game starts. Writing env.txt into the content folder itself
        // would change the environment for other tests as well.
        const Path application = testFolder() / "application";
        files::makeFolder(application);
        std::filesystem::copy(contentFolder() / "data", application / "data", std::filesystem::copy_options::recursive);
        ASSERT_FALSE(files::write(application / "data/env.txt", "prod"));
        device->paths.application = application;
        startWith({{"luck", 1000}});
    }

    // Saves, then answers the objects sent since the last call that have this key, at whatever depth.
    std::vector<Json> sentWith(const std::string& key) {
        saveNow();
        std::vector<Json> found;
        const auto batches = network->sent("/batching/");
        // The cursor outlives the call and passes a batch whichever key was asked for. A later
        // call with another key no longer finds what was in it, and a call with nothing new
        // answers an empty list.
        for (; batchesSeen < batches.size(); ++batchesSeen) {
            collect(TestTransport::variable(batches[batchesSeen], "batch").value(), key, found);
        }
        return found;
    }

    // Expects events that sentWith("transaction") found: the name is read without checking that it
    // is there.
    std::vector<std::string> transactionNames(const std::vector<Json>& events) {
        std::vector<std::string> names;
        for (const Json& event : events) names.push_back(event["transaction"]["name"]);
        return names;
    }

private:
    // Depth first, a match before the matches inside it. A text that itself holds JSON is parsed
    // and searched too, since events may be packed as strings within the batch; a text that parses
    // to a bare number or word ends the descent.
    static void collect(const Json& value, const std::string& key, std::vector<Json>& found) {
        if (hasMember(value, key)) found.push_back(value);
        if (value.is_structured()) {
            for (const Json& inner : value) collect(inner, key, found);
        } else if (const auto nested = parseJson(toText(value)); nested && nested->is_structured()) {
            collect(*nested, key, found);
        }
    }

    size_t batchesSeen = 0;
};

TEST_F(Tracking, ASessionIsReportedAtTheStartAndAfterTenSecondsAway) {
    const auto sessions = sentWith("sessionUserLevel");
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0]["platform_os"], "Android");
    EXPECT_FALSE(sessions[0].contains("userLevel"));

    // The limit includes its own value: nine seconds away continue the session, ten begin another.
    goAwayFor(9s);
    EXPECT_THAT(sentWith("sessionUserLevel"), IsEmpty());
    goAwayFor(10s);
    EXPECT_EQ(sentWith("sessionUserLevel").size(), 1);
    // One call for the start and one for the ten seconds away, so the nine seconds reported
    // nothing here either.
    EXPECT_EQ(device->recorder(extensionId::ATTRIBUTION).calls("sendTracking").size(), 2);
    EXPECT_FALSE(device->logged("[TrackingManager.track"));
}

TEST_F(Tracking, ProductionAndTapsLeaveAsOneTransactionEachWithTheSave) {
    sentWith("transaction");
    // Gives production time to earn luck, which the save then reports as auto_luck.
    advance(3s);
    for (int tap = 0; tap < 3; ++tap) TrackingManager::luckButtonTapped(2.5);
    const auto events = sentWith("transaction");
    ASSERT_THAT(transactionNames(events), ElementsAre("auto_luck", "luck_button_clicks"));
    EXPECT_EQ(events[1]["transaction"]["location"], "home");
    // Three taps of 2.5 luck become one transaction: the count goes in as 3, the luck comes out as
    // 3 * 2.5 = 7.5.
    EXPECT_EQ(events[1]["ins"][0]["amount"], 3);
    EXPECT_EQ(events[1]["outs"][0]["amount"], 7.5);
    // The totals start again once sent, or the same taps would be reported twice. The list need
    // not be empty, because production may have gone on.
    EXPECT_THAT(transactionNames(sentWith("transaction")), testing::Not(Contains("luck_button_clicks")));
}

TEST_F(Tracking, ALevelUpNamesTheGiftThatBroughtIt) {
    sentWith("transaction");
    while (ProfileManager::levelInt() == 1) ASSERT_TRUE(send("1001", FriendBotsManager::zorodModel()));
    // A later event replaces an earlier one of the same name. Several gifts may be needed for the
    // level, and this keeps the final one, which ended the loop by raising it.
    std::map<std::string, Json> last;
    for (const Json& event : sentWith("transaction")) last[event["transaction"]["name"]] = event;

    ASSERT_TRUE(last.contains("gift_sent_bot") && last.contains("level_up"));
    EXPECT_EQ(last["level_up"]["transaction"]["source"], last["gift_sent_bot"]["outs"][0]["flowId"]);
    EXPECT_EQ(last["level_up"]["outs"][0]["skuId"], "level2");
}

TEST_F(Tracking, ASessionNamesTheDevicesBrandAndTheRuntimesVersion) {
    struct Case {
        const char* os;
        const char* model;
        const char* runtime;
        Json brand;
        const char* version;
    };
    // With an Android system the brand is the first word of a model of several words, and null for
    // a single word. The second case pairs Android with an IOS runtime to show that the version's
    // prefix depends on the runtime alone: "AND " is dropped, "IOS " stays, and commas become
    // points.
    const Case cases[] = {
        {"Android 14", "Acme One", "AND 20,0,0,1", "Acme", "20.0.0.1"},
        {"Android 14", "Pixel", "IOS 20,0,0,1", nullptr, "IOS 20.0.0.1"},
        {"iPhone OS 9.1 iPhone8,1", "iPhone8,1", "IOS 20,0,0,1", "Apple", "IOS 20.0.0.1"},
    };
    sentWith("sessionUserLevel");
    for (const auto& [os, model, runtime, brand, version] : cases) {
        device->facts.os = os;
        device->facts.runtimeVersion = runtime;
        device->recorder(extensionId::CAPABILITIES).answers["getDeviceModel"] = model;
        // The device's facts are reported with a new session, so each case needs an absence long
        // enough to begin one.
        goAwayFor(10s);
        const auto sessions = sentWith("sessionUserLevel");
        ASSERT_EQ(sessions.size(), 1) << model;
        EXPECT_EQ(sessions[0]["platform_model"], model);
        EXPECT_EQ(member(sessions[0], "platform_brand"), brand) << model;
        EXPECT_EQ(sessions[0]["platform_air_version"], version);
    }
}

TEST_F(Tracking, AJumpOverLevelsIsOneLevelUpAndAHatchingGivesEverythingUp) {
    sentWith("transaction");
    const double firstXp = LevelsManager::firstLevel()->xpMin();
    // Index 4 counts from zero and is level 5, so the xp passes levels 2 to 4 in one step.
    ProfileManager::setXp(LevelsManager::getLevelByIndex(4)->xpMin());
    ProfileManager::setLuck(250);
    ProfileManager::resetProfileAfterHatching();
    ASSERT_EQ(ProfileManager::levelInt(), 1);

    std::map<std::string, std::vector<Json>> byName;
    for (const Json& event : sentWith("transaction")) byName[event["transaction"]["name"]].push_back(event);
    ASSERT_EQ(byName["level_up"].size(), 1);
    EXPECT_EQ(byName["level_up"][0]["outs"][0]["skuId"], "level5");
    ASSERT_EQ(byName["claim_phoenix"].size(), 1);
    const Json& outs = byName["claim_phoenix"][0]["outs"];
    ASSERT_EQ(outs.size(), 3);
    EXPECT_EQ(outs[0]["resource"], "xp");
    // All the xp held is given up, as a negative amount, and likewise the 250 luck below.
    EXPECT_EQ(outs[0]["amount"], -LevelsManager::getLevelByIndex(4)->xpMin());
    EXPECT_GT(LevelsManager::getLevelByIndex(4)->xpMin() - firstXp, 0);
    EXPECT_EQ(outs[1], (Json{{"skuId", "PHX1"},
                             {"skuName", nullptr},
                             {"skuStore", "ZindyKiv"},
                             {"amount", -250},
                             {"resource", "luck"}}));
    EXPECT_EQ(outs[2]["skuId"], "PHX1");
}

TEST(TrackingInTests, EventsAndTransactionsAreOnlyLogged) {
    Game game;
    game.start();
    game.device->recorder(extensionId::CAPABILITIES).answers["getOSVersion"] = "14";
    // Drops the lines of the start, so that those found below come from the two calls that follow.
    game.device->logLines.clear();
    TrackingManager::trackEvent("x");
    TrackingManager::luckButtonTapped(2);
    // Taps are gathered until a save, so without this one their transaction would not be logged.
    game.saveNow();

    const std::vector<std::string> lines = game.device->logLines;
    EXPECT_THAT(lines, Contains(R"([Info] - [TrackingManager.trackEvent] - Event = x - props = )"
                                R"({"userLevel":1,"phoenix":0,"platform_os":"Android","platform_os_version":"14"})"));
    const auto taps = std::ranges::find_if(lines, [](const std::string& line) {
        return line.starts_with(R"([Info] - {"transaction":{"name":"luck_button_clicks")");
    });
    ASSERT_NE(taps, lines.end());
    // The heading is a line of its own directly before the transaction's JSON.
    EXPECT_EQ(taps[-1], "[Info] - [TrackingManager.trackExchangeTransaction]");
    EXPECT_THAT(*taps, testing::EndsWith(R"("data":{"userLevel":1}})"));
    // Members without a value are left out of the logged JSON instead of being written as null.
    EXPECT_THAT(*taps, testing::Not(testing::HasSubstr("null")));
    for (const auto& request : game.network->sent()) {
        EXPECT_THAT(request.body, testing::Not(testing::HasSubstr("luck_button_taps"))) << request.url;
    }
}

TEST_F(Tracking, AFlowIdCountsMonthsFromZeroAndGiftsFromOne) {
    const auto ann = make<PlayerModel>();
    ann->kiv_id = "111";
    const auto nobody = make<PlayerModel>();
    // The parts are the sender's kiv_id, the receiver's, the date and the gift's number. A missing
    // id leaves its place empty, hence the four colons in a row, and the number is 1 unless given.
    // With months counted from zero, 2 is the third month.
    EXPECT_EQ(TrackingManager::createGiftFlowId(*ann, *nobody), "111::::2-2-2026::1");
    EXPECT_EQ(TrackingManager::createGiftFlowId(*nobody, *ann, 7), "::111::2-2-2026::7");
}

}  // namespace
}  // namespace test
