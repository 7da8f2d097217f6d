#include <gmock/gmock.h>

#include "logic/managers/game/FriendBotsManager.h"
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
        for (; batchesSeen < batches.size(); ++batchesSeen) {
            collect(TestTransport::variable(batches[batchesSeen], "batch").value(), key, found);
        }
        return found;
    }

    std::vector<std::string> transactionNames(const std::vector<Json>& events) {
        std::vector<std::string> names;
        for (const Json& event : events) names.push_back(event["transaction"]["name"]);
        return names;
    }

private:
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

    goAwayFor(9s);
    EXPECT_THAT(sentWith("sessionUserLevel"), IsEmpty());
    goAwayFor(10s);
    EXPECT_EQ(sentWith("sessionUserLevel").size(), 1);
    EXPECT_EQ(device->recorder(extensionId::ATTRIBUTION).calls("sendTracking").size(), 2);
    EXPECT_FALSE(device->logged("[TrackingManager.track"));
}

TEST_F(Tracking, ProductionAndTapsLeaveAsOneTransactionEachWithTheSave) {
    sentWith("transaction");
    advance(3s);
    for (int tap = 0; tap < 3; ++tap) TrackingManager::luckButtonTapped(2.5);
    const auto events = sentWith("transaction");
    ASSERT_THAT(transactionNames(events), ElementsAre("auto_luck", "luck_button_clicks"));
    EXPECT_EQ(events[1]["transaction"]["location"], "home");
    EXPECT_EQ(events[1]["ins"][0]["amount"], 3);
    EXPECT_EQ(events[1]["outs"][0]["amount"], 7.5);
    EXPECT_THAT(transactionNames(sentWith("transaction")), testing::Not(Contains("luck_button_clicks")));
}

TEST_F(Tracking, ALevelUpNamesTheGiftThatBroughtIt) {
    sentWith("transaction");
    while (ProfileManager::levelInt() == 1) ASSERT_TRUE(send("1001", FriendBotsManager::zorodModel()));
    std::map<std::string, Json> last;
    for (const Json& event : sentWith("transaction")) last[event["transaction"]["name"]] = event;

    ASSERT_TRUE(last.contains("gift_sent_bot") && last.contains("level_up"));
    EXPECT_EQ(last["level_up"]["transaction"]["source"], last["gift_sent_bot"]["outs"][0]["flowId"]);
    EXPECT_EQ(last["level_up"]["outs"][0]["skuId"], "level2");
}

TEST_F(Tracking, AFlowIdCountsMonthsFromZeroAndGiftsFromOne) {
    const auto ann = make<PlayerModel>();
    ann->kiv_id = "111";
    const auto nobody = make<PlayerModel>();
    EXPECT_EQ(TrackingManager::createGiftFlowId(*ann, *nobody), "111::::2-2-2026::1");
    EXPECT_EQ(TrackingManager::createGiftFlowId(*nobody, *ann, 7), "::111::2-2-2026::7");
}

}  // namespace
}  // namespace test
