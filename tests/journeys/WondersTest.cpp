/*
 * These tests play wonders in the layer above the screens and follow each to its end, caught or
 * missed. Requests go through play, which records the outcome in a Result, or through the game's
 * own ways: a pack, the developers' panel, or the wait for the first one. A catch may be followed
 * by a card, which has to be collected before the layer leaves. The tests cover timing, touches,
 * overlapping requests and faulty models, and finish by playing the catalogue with human delays
 * and errors.
 */
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/Lists.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Random.h"
#include "support/ui/Catching.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/overlays/DebugView.h"
#include "ui/overlays/wonders/Wonder.h"
#include "ui/overlays/wonders/WonderGraphic.h"
#include "ui/overlays/wonders/WondersView.h"

namespace test {
namespace {

// The time the band takes to come in before the wonder's own time starts to run.
constexpr Millis BAND_ENTRANCE = 900ms;

// What became of a request to the wonder layer.
struct Result : Object {
    // Each report of an end adds an entry, true for a catch and false for a miss. An empty list
    // means still running, and more than one entry means the end was told twice.
    std::vector<bool> ends;
};

// The Result comes back at once and is filled in later. The callback writes through a reference
// into it, so that reference is good just as long as the Result lives.
Ptr<Result> play(const Ptr<WonderModel>& wonder, bool isLast = true) {
    const auto result = make<Result>();
    ViewController::startWonder(wonder, isLast)->add(result, [&ends = result->ends](bool won) { ends.push_back(won); });
    return result;
}

Ptr<WonderModel> wonder(const std::string& id) {
    return WondersManager::getWonderModelById(id);
}

class Wonders : public Journey {
protected:
    // One who has caught the mouse before, and so gets no tip.
    void signInAsACatcher() { player.signInWith({.caught = {{"3001", 1}}}); }

    void waitForEnd(const Result& result) {
        player.waitUntil(
            "the wonder's end", [&] { return !result.ends.empty(); }, 30s);
    }

    void waitForLayerToLeave() {
        player.waitUntil("the layer to leave", [] { return !ViewController::wondersViewIsUp(); });
    }

    void collectCard() {
        player.waitFor<GiftsOpeningRecapViewItem>();
        // A tap that comes before the card has landed does not close it, hence the wait.
        player.wait(1300ms);
        player.tap(player.center());
        waitForLayerToLeave();
    }
};

// The touches are those needed for a catch. The time for a miss counts from the end of the band's
// entrance, not from the request.
struct PatternCase {
    std::string pattern;
    std::string wonderId;
    int touches;
    Millis missedAfter;
};

// GoogleTest finds this overload by the type's namespace and prints the id in place of the raw
// bytes of the struct.
void PrintTo(const PatternCase& patternCase, std::ostream* out) {
    *out << patternCase.wonderId;
}

// Each wonder is asked for by touches alone, through the developers' panel.
class Patterns : public Wonders, public testing::WithParamInterface<PatternCase> {
protected:
    // The account has to be listed before the sign-in, so this is done in the constructor.
    Patterns() { player.device->configured.debugAccounts = {player.me.facebookId}; }

    void askForWonder(const std::string& id) {
        const Point title = player.waitForText("ZindyKiv")->globalBounds().center();
        // Two taps on the title open the panel.
        player.tap(title);
        player.tap(title);
        player.waitFor<DebugView>();
        player.waitFor<TextInput>().tap();
        player.type(id);
        // A tap near the lower left corner, outside the input, finishes the entry, and the wonder
        // has to appear within two seconds.
        player.tap(Point{5, sH() - 5});
        player.waitFor<Wonder>(2s);
    }
};

TEST_P(Patterns, AWonderIsMissedWhenLeftAloneAndCaughtByItsTouches) {
    const auto& [pattern, id, touches, missedAfter] = GetParam();
    signInAsACatcher();
    player.holdWonders();
    // Guards the table: were an id moved to another pattern, the times and touches below would be
    // checked against the wrong animation.
    ASSERT_EQ(wonder(id)->animationModel.animation_id, pattern);

    askForWonder(id);
    player.wait(BAND_ENTRANCE + 300ms);
    player.shot("wonder-" + pattern + "-entering");
    player.wait(1s);
    player.shot("wonder-" + pattern);
    const auto missed = play(wonder(id));  // Joins the running one.
    // Of the wonder's own time 1300 ms have passed: 300 ms after the entrance and one second more.
    // This wait stops 40 ms short of the miss, and the next goes 120 ms beyond it. For pattern 4,
    // with 2400 ms, it lasts 1060 ms; the wonder is still running at 2360 ms and missed by 2520
    // ms.
    player.wait(missedAfter - 1300ms - 40ms);
    EXPECT_TRUE(missed->ends.empty());
    player.wait(160ms);
    EXPECT_EQ(missed->ends, std::vector{false});
    waitForLayerToLeave();
    EXPECT_EQ(wonder(id)->receivedEver(), 0);

    askForWonder(id);
    for (int touch = 0; touch < touches; ++touch) {
        // The count must stay at zero until the last touch, so a wonder that needs three is not
        // given away after two.
        EXPECT_EQ(wonder(id)->receivedEver(), 0);
        touchWonder(player);
    }
    EXPECT_EQ(wonder(id)->receivedEver(), 1);
    collectCard();
}

// Durations are written as sums and products of their phases: 5 * 2200ms is 11 seconds. Pattern 8
// is absent, as a model that asks for it is refused in a later test. The last argument names the
// cases, for example Pattern10, and such names must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Wonders, Patterns,
                         testing::Values(PatternCase{"1", "3009", 1, 3600ms}, PatternCase{"2", "3016", 2, 5 * 2200ms},
                                         PatternCase{"3", "3014", 2, 4 * 3200ms}, PatternCase{"4", "3011", 3, 2400ms},
                                         PatternCase{"5", "3015", 1, 300ms + 6 * 1200ms},
                                         PatternCase{"6", "3002", 1, 700ms + 3500ms},
                                         PatternCase{"7", "3006", 1, 700ms + 3s},
                                         PatternCase{"9", "3003", 1, 500ms + 4s + 500ms},
                                         PatternCase{"10", "3008", 8, 4s + 500ms}),
                         [](const auto& info) { return "Pattern" + info.param.pattern; });

TEST_F(Wonders, TheFirstEverWaitsToBeCaughtAndBecomesACard) {
    player.signIn();
    player.waitFor<Wonder>(2min);
    EXPECT_FALSE(WondersManager::isWaiting());
    player.wait(700ms);
    player.shot("wonder-band-entering");
    player.waitForText(L("wonder_tutorial_3"));
    player.wait(20s);
    player.shot("wonder-tip");

    const auto model = player.find<Wonder>()->wonderModel;
    const double luck = ProfileManager::luck();
    catchWonder(player);
    // Luck may have grown from other sources since it was read, so the reward is a lower bound.
    EXPECT_GE(ProfileManager::luck(), luck + model->catchedReward());
    EXPECT_FALSE(player.sees(L("wonder_tutorial_3")));
    EXPECT_TRUE(player.heard("wonder_caught"));
    player.wait(200ms);
    player.shot("wonder-caught");

    player.tap(player.center());  // Too early: the card has not landed.
    player.wait(1500ms);
    EXPECT_TRUE(player.sees(model->name));
    player.shot("wonder-card");
    player.tap(player.center());
    player.wait(60ms);
    player.shot("wonder-card-flying");
    waitForLayerToLeave();
    EXPECT_TRUE(WondersManager::isWaiting());

    // The same model is played again at once. This second catch must bring no card, and the layer
    // leaves without a tap.
    WondersManager::startWonder(model);
    catchWonder(player);
    EXPECT_FALSE(player.find<GiftsOpeningRecapViewItem>());
    waitForLayerToLeave();
}

// Left alone, this wonder is missed after 4.5 seconds, and it takes eight touches to catch. One
// touch must lift the limit, so it is still running a minute later.
TEST_F(Wonders, OnceTouchedTheStandingOneWaitsWithoutLimit) {
    signInAsACatcher();
    const auto result = play(wonder("3008"));
    touchWonder(player);
    player.wait(1min);
    EXPECT_TRUE(result->ends.empty());
    catchWonder(player);
}

TEST_F(Wonders, TheOnesThatNeverTurnFaceLeft) {
    signInAsACatcher();
    player.holdWonders();
    for (const char* id : {"3015", "3003", "3008"}) {
        const auto result = play(wonder(id));
        player.wait(BAND_ENTRANCE + 1s);
        const auto graphic = player.find<WonderGraphic>();
        ASSERT_FALSE(graphic->autoScaleX) << id;
        // A horizontal scale of -1 mirrors the picture. As these wonders do not adjust it by
        // themselves, it has to be set from the start.
        EXPECT_EQ(graphic->childAt(0)->scaleX(), -1) << id;
        waitForEnd(*result);
        waitForLayerToLeave();
    }
}

// This wonder needs three touches, so two leave it on screen. The second comes while the first
// bounce is still under way and must not take that passing size as the one to return to.
TEST_F(Wonders, QuickTouchesDoNotLeaveABouncingOneAtAnotherSize) {
    signInAsACatcher();
    play(wonder("3011"));
    touchWonder(player);
    touchWonder(player);
    player.wait(1s);
    EXPECT_DOUBLE_EQ(player.find<WonderGraphic>()->scale(), 1);
}

TEST_F(Wonders, OnlyTheLastOfAPackShowsItsCard) {
    signInAsACatcher();
    WondersManager::startWonderPack({wonder("3002"), wonder("3003"), wonder("3006b")});
    for (int caught = 0; caught < 3; ++caught) {
        // Checked before each catch, so neither the first nor the second wonder may have left a
        // card behind.
        EXPECT_FALSE(player.find<GiftsOpeningRecapViewItem>());
        catchWonder(player);
    }
    EXPECT_EQ(player.waitFor<GiftsOpeningRecapViewItem>()->gift, wonder("3006b"));
    collectCard();
}

// The account goes while the first wonder is still up. Catching it must close the layer, although
// the pack had another one to come.
TEST_F(Wonders, ALogoutInTheMiddleOfAPackLeavesNoBand) {
    signInAsACatcher();
    WondersManager::startWonderPack({wonder("3002"), wonder("3003")});
    GameManager::logout();
    catchWonder(player);
    waitForLayerToLeave();
}

TEST_F(Wonders, ARequestDuringAWonderHearsThatOnesEndAndChangesNothing) {
    signInAsACatcher();
    const auto first = play(wonder("3002"));
    // This request names another wonder and says that it is not the last. Neither may count: one
    // wonder stays on screen, its end answers both requests, and its card still appears.
    const auto second = play(ChallengesManager::wonders.front(), false);
    EXPECT_EQ(player.findAll<Wonder>().size(), 1u);

    catchWonder(player);
    EXPECT_EQ(second->ends, std::vector{true});
    EXPECT_EQ(player.waitFor<GiftsOpeningRecapViewItem>()->gift, wonder("3002"));
    collectCard();
}

// A request made while the card or the band is still showing is kept for later, and does not
// replace what is there. The test makes one at each of these two moments.
TEST_F(Wonders, ARequestAfterAWondersEndIsPlayedOnceTheLayerHasClosed) {
    signInAsACatcher();
    play(wonder("3002"));
    catchWonder(player);
    const auto behindTheCard = play(wonder("3003"));
    player.wait(3s);
    // Three seconds on, the card has not been dismissed and the layer still belongs to the first
    // wonder.
    EXPECT_EQ(player.find<Wonder>()->wonderModel, wonder("3002"));

    player.tap(player.center());
    waitForEnd(*behindTheCard);
    // The wait above returns as soon as the miss is reported, with the band still in place. This
    // request therefore arrives before the layer has closed.
    const auto behindTheBand = play(wonder("3001"));
    touchWonder(player);
    waitForLayerToLeave();
    EXPECT_EQ(behindTheCard->ends, std::vector{false});
    EXPECT_EQ(behindTheBand->ends, std::vector{true});
}

TEST_F(Wonders, OneThatCannotBePlayedIsMissedOnceAndSaysWhy) {
    signInAsACatcher();
    // A row that has what a wonder needs. Each case overwrites or adds a few fields, so the
    // complaint can be traced to them.
    const Json sound = {{"unique_id", "9"},       {"name", "Odd"},       {"auto_trigger", "true"},
                        {"asset_ids", "balloon"}, {"animation_id", "1"}, {"duration", 2},
                        {"size_factor", 1},       {"direction_id", 1},   {"to_catch", 1}};
    const std::pair<Json, std::string> cases[] = {
        {{{"animation_id", "8"}}, "no matching animation Class"},
        {{{"duration", 0}}, "(detected in Odd): duration can't be 0"},
        {{{"size_factor", 0}}, "size_factor can't be 0"},
        {{{"direction_id", 5}}, "direction_id must be between 1 and 4"},
        {{{"to_catch", 0}, {"asset_ids", "unknown"}}, "toCatch can't be 0"},
        {{{"animation_id", "3"}, {"custom_values", "0.2"}}, "customValues must contain 2 values"},
        {{{"animation_id", "4"}, {"asset_ids", "unknown4"}}, "Asset load error! (wonders/unknown4)"},
        {{{"animation_id", "9"}, {"asset_ids", "unknown9"}}, "Asset load error! (wonders/unknown9)"},
    };
    for (const auto& [changes, complaint] : cases) {
        Json row = sound;
        row.update(changes);
        const auto result = play(make<WonderModel>(row));
        // The miss is not reported within the call itself but once frames run, which gives the
        // caller time to add its listener.
        EXPECT_TRUE(result->ends.empty());
        player.runFrames();
        EXPECT_EQ(result->ends, std::vector{false}) << complaint;
        waitForLayerToLeave();
        // Looked at again after the layer has gone, because closing it must not report the miss a
        // second time.
        EXPECT_EQ(result->ends.size(), 1u) << complaint;
        EXPECT_TRUE(player.device->logged(complaint)) << complaint;
    }
}

// Well above the size of a fingertip, which is about 90 design pixels.
bool isPlainToSee(const WonderGraphic& graphic) {
    // At content scale 1 a picture 200 wide, drawn at scale 0.6, measures 120 and is too small to
    // count as seen.
    return graphic.alpha() > 0.5 && graphic.localBounds().width * graphic.scale() >= byCs(130);
}

// Plays as an attentive person does: sees things late, aims by the motion seen, is a little off, and taps only so fast.
bool playLikeAPerson(Player& player, const Ptr<WonderModel>& model) {
    // The times become numbers of frames because the list below gets one place per frame.
    constexpr size_t FRAMES_TO_NOTICE = 450ms / Runtime::FRAME;
    constexpr size_t FRAMES_OF_LAG = 160ms / Runtime::FRAME;
    constexpr size_t FRAMES_BETWEEN_TAPS = 300ms / Runtime::FRAME;
    const double aimError = byCs(35);

    const auto result = play(model);
    std::vector<Point> seen;
    while (result->ends.empty()) {
        player.runFrames();
        const auto place = wonderInReach(player);
        // When the wonder is out of reach or hard to see, the memory is wiped, and it has to be
        // noticed afresh for 450 ms. The places in the list thus always come from consecutive
        // frames.
        place&& isPlainToSee(*player.find<WonderGraphic>()) ? seen.push_back(*place) : seen.clear();
        if (seen.size() < FRAMES_TO_NOTICE) continue;

        const Point latest = seen[seen.size() - 1 - FRAMES_OF_LAG];
        // This looks back two lags, 320 ms, which the 450 ms demanded above always cover, so the
        // index cannot fall below zero.
        const Point earlier = seen[seen.size() - 1 - 2 * FRAMES_OF_LAG];
        const Point slip{randomBetween(-aimError, aimError), randomBetween(-aimError, aimError)};
        // Adds the movement of one lag to the place last seen. With x at 100 and then 140, the aim
        // is 180, where a steady wonder would be by now, give or take the slip of up to 35 design
        // pixels.
        player.press(latest + (latest - earlier) + slip);
        player.release(latest);
        // Dropping 300 ms of memory forces a pause of that length before the list is long enough
        // for the next tap.
        seen.erase(seen.begin(), seen.begin() + FRAMES_BETWEEN_TAPS);
    }
    return result->ends.front();
}

// Each wonder gets three tries and must be caught in at least two. EXPECT lets the loop go on, so
// a single run names every wonder that is too hard.
void expectCatalogueCatchable(const Device& device) {
    constexpr int TRIES = 3;
    Player player(device);
    player.signInWith({.caught = {{"3001", 1}}});
    player.holdWonders();
    WonderList models = WondersManager::getRegularWonders();
    for (const auto& model : models) model->isChallenge = true;  // Spares the band and the card.
    // Of the challenge wonders, just those for which isDefault holds join the regular ones.
    for (const auto& model : filtered(ChallengesManager::wonders, &WonderModel::isDefault)) models.push_back(model);

    for (const auto& model : models) {
        int catches = 0;
        for (int attempt = 0; attempt < TRIES; ++attempt) catches += playLikeAPerson(player, model);
        EXPECT_GE(catches, TRIES - 1) << model->name;
    }
}

TEST(WonderCatalogue, CanBeCaughtByAPersonOnAPhone) {
    expectCatalogueCatchable({});
}

// Wonders cross a tablet in the same time, and so move faster for their size.
TEST(WonderCatalogue, CanBeCaughtByAPersonOnATablet) {
    expectCatalogueCatchable({.tablet = true});
}

}  // namespace
}  // namespace test
