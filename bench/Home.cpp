// The script time of the home screen's frames: input, update, layout and batching, without rasterising.

#include "Measuring.h"
#include "Scenes.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "platform/core/Text.h"
#include "support/ui/Player.h"
#include "ui/controls/HomeList.h"

namespace bench {

using namespace test;

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int MANY_FRIENDS = 500;
constexpr int FEW_FRIENDS = 20;
constexpr int FRIENDS_WITH_GIFTS = 20;

// A save travels alone, or batched with analytics.
bool isSave(const HttpMessage& message) {
    return text::contains(message.url, "/models/set") || text::contains(message.url, "/saveAndTrack");
}

// A player at home, whose frames are timed. The time that the stand-in takes to answer is not counted.
class TimedPlayer : public Player {
public:
    explicit TimedPlayer(int numFriends) {
        network->recording = false;
        // Asked for each request as it is sent.
        network->weather = [this](const HttpMessage& message) {
            if (isSave(message)) ++savesSent;
            return Fault();
        };
        network->server = [this](const HttpMessage& message) {
            const double start = threadCpuMs();
            Answer answer = servers.serve(message);
            serverMs += threadCpuMs() - start;
            if (isSave(message)) ++savesAnswered;
            return answer;
        };
        signInWith({.level = 5, .extra = {{"friends", befriend(numFriends)}}});
        holdWonders();
        wait(2s);
        EXPECT_GE(std::ssize(FriendsManager::getZindyFriendsByInteractionDescending()), numFriends);
    }

    // Runs one frame that begins with `input`, and answers its time.
    double timeFrame(const std::function<void()>& input) {
        serverMs = 0;
        savesSent = savesAnswered = 0;
        const double start = threadCpuMs();
        input();
        advance(++frames % 3 == 0 ? 16ms : 17ms);
        stats = stage->batch();
        return threadCpuMs() - start - serverMs;
    }

    RenderStats stats;
    // In the last frame.
    int savesSent = 0;
    int savesAnswered = 0;

private:
    // Answers the records that the save holds of them.
    Json befriend(int count) {
        Json records = Json::array();
        for (int number = 0; number < count; ++number) {
            const std::string name = fmt::format("Pal{:03} Smith", number);
            const std::string facebookId = servers.account(name).facebookId;
            if (number < FRIENDS_WITH_GIFTS) records.push_back(friendRecord(facebookId, name, "1001", "25", "1"));
        }
        return records;
    }

    int frames = 0;
    double serverMs = 0;
};

// Up and down the whole list at an even speed, short of its top, where the header moves too.
class Scrolling {
public:
    explicit Scrolling(TimedPlayer& player) : player(player), list(player.find<HomeList>()) {}

    double meanFrameMs() {
        std::vector<double> times(FRAMES);
        for (double& time : times) time = player.timeFrame([this] { move(); });
        return mean(times);
    }

private:
    static constexpr int FRAMES = 40 * FRAMES_PER_SECOND;  // Enough to reach the end of the long list.
    static constexpr double TOP = 400;

    void move() {
        if (position + speed < TOP || position + speed > list->maxVerticalScrollPosition()) speed = -speed;
        list->setVerticalScrollPosition(position += speed);
    }

    TimedPlayer& player;
    Ptr<HomeList> list;
    double position = TOP;
    double speed = 40;  // Pixels a frame.
};

// The first pass also downloads and decodes the friends' pictures.
Json scrollTwice(int numFriends) {
    TimedPlayer player(numFriends);
    Scrolling scrolling(player);
    const double firstPass = scrolling.meanFrameMs();
    return {{"first", firstPass}, {"second", scrolling.meanFrameMs()}};
}

}  // namespace

// The first goal counts taps, so they keep saving the game, at most once every two seconds. The scene is long
// enough for the timers that poll for gifts and refresh the friends' levels.
Json busyHome() {
    constexpr int FRAMES_PER_TAP = FRAMES_PER_SECOND / 10;
    constexpr Point BIG_BUTTON{320, 1043};
    TimedPlayer player(MANY_FRIENDS);
    std::vector<double> times;
    std::vector<double> drawCalls;
    std::vector<double> saveFrames;
    std::vector<double> answerFrames;
    int saves = 0;
    for (int frame = 0; frame < 70 * FRAMES_PER_SECOND; ++frame) {
        times.push_back(player.timeFrame([&] {
            if (frame % FRAMES_PER_TAP == 0) player.stage->touches().press(0, BIG_BUTTON);
            if (frame % FRAMES_PER_TAP == FRAMES_PER_TAP / 2) player.stage->touches().release(0, BIG_BUTTON);
        }));
        drawCalls.push_back(player.stats.drawCalls);
        saves += player.savesSent;
        if (player.savesSent > 0) saveFrames.push_back(times.back());
        if (player.savesAnswered > 0) answerFrames.push_back(times.back());
    }
    EXPECT_EQ(GoalsManager::remainingCount(), 0) << "The taps missed the button";
    return {{"home_script_ms_p99", percentile(times, 0.99)},
            {"home_script_ms_median", median(times)},
            {"home_script_ms_worst", percentile(times, 1)},
            {"home_draw_calls", median(drawCalls)},
            {"home_saves", saves},
            {"home_save_frame_ms", median(saveFrames)},
            {"home_save_answer_frame_ms", median(answerFrames)}};
}

// The two lists take turns, so that whatever else the machine is doing slows both alike.
Json scrollingFriends() {
    constexpr int ROUNDS = 3;
    std::map<int, std::vector<double>> firstPasses;
    std::map<int, std::vector<double>> secondPasses;
    for (int round = 0; round < ROUNDS; ++round) {
        for (const int numFriends : {FEW_FRIENDS, MANY_FRIENDS}) {
            wipeState();
            const Json passes = measure([numFriends] { return scrollTwice(numFriends); });
            firstPasses[numFriends].push_back(passes["first"]);
            secondPasses[numFriends].push_back(passes["second"]);
        }
    }
    return {{"scroll_500_vs_20", median(secondPasses[MANY_FRIENDS]) / median(secondPasses[FEW_FRIENDS])},
            {"scroll_20_ms", median(secondPasses[FEW_FRIENDS])},
            {"scroll_500_ms", median(secondPasses[MANY_FRIENDS])},
            {"scroll_500_ms_loading_pictures", median(firstPasses[MANY_FRIENDS])}};
}

}  // namespace bench
