/*
 * Exercises the footer's luck button, the ring that follows the wait for a wonder, and the effects
 * that a tap sets off. The FooterGame tests tap the button in a running game and read the luck,
 * the sounds and the button's place. The FooterParts tests put up a ring or an effect without a
 * signed-in player and drive it by hand: the ring through WondersManager's static signals, the
 * effects by starting them directly. The tests advance time themselves, so limits can be checked
 * to within milliseconds.
 */
#include "ui/controls/Footer.h"

#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/StringUtil.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/animations/Burst.h"
#include "ui/animations/LuckButtonAnimation.h"
#include "ui/animations/ScaledParticleSystem.h"
#include "ui/controls/PinataBar.h"

namespace test {
namespace {

using FooterGame = Journey;
using FooterParts = ViewTest;

TEST_F(FooterGame, EachTapEarnsTheRateAsTheFingerLandsAndPlaysTheNextNote) {
    player.signInWith({.luck = 1000, .received = {{"1001", 50}}});
    player.holdWonders();
    const Point button = ViewController::footer()->luckButtonContainer->localToGlobal();
    ASSERT_GE(ProfileManager::totalLps(), 250);

    const double before = ProfileManager::luck();
    // Pressed without a release, so a gain paid only when the finger lifts would fail the next
    // check.
    player.stage->touches().press(0, button);
    EXPECT_EQ(ProfileManager::luck(), before + ProfileManager::totalLps());
    player.release(button);
    EXPECT_TRUE(player.sees(L("home_luck_number_1")));

    // The press above was the first tap, so these bring the count to 33 and notes[1] belongs to
    // the second tap.
    for (int tap = 2; tap <= 33; ++tap) player.tap(button);
    std::vector<std::string> notes;
    for (const auto& sound : player.device->sounds.played) {
        if (sound.file.find("zindy_button_tap") != std::string::npos) notes.push_back(Path(sound.file).stem());
    }
    ASSERT_EQ(notes.size(), 33u);
    EXPECT_EQ(notes[1], "zindy_button_tap10");
    EXPECT_EQ(notes[31], "zindy_button_tap5");
    EXPECT_EQ(notes[32], "zindy_button_tap12");
}

TEST_F(FooterGame, TheIdleButtonWigglesUntilItIsTapped) {
    player.signIn();
    player.holdWonders();
    const auto holder = ViewController::footer()->luckButtonContainer;
    const auto button = holder->childAt(0);
    const double rest = button->x();

    player.tap(*button);
    // Stops 100 ms short of thirty seconds after the tap; the wiggle must then begin within the
    // next 200 ms.
    player.advance(29900ms, 1s);
    EXPECT_EQ(button->x(), rest);
    player.waitUntil(
        "the wiggle", [&] { return button->x() == rest - 4; }, 200ms);
    player.tap(holder->localToGlobal());
    // Five looks in a row, since a wiggle that goes on could pass through the resting place in a
    // single one.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(button->x(), rest);
        player.runFrames();
    }
}

TEST_F(FooterParts, TheRingSwellsOnlyUnderFastTaps) {
    // The gaps lie between signals, so one gap means two signals. A lone gap of 500 ms swells the
    // ring and 501 ms does not. After a slow 600 ms one quick gap is too few, but two suffice. A
    // ring that starts with a 400 ms gap is still wide after two pauses of 900 ms.
    const struct {
        std::vector<Millis> gaps;
        bool swells;
    } cases[] = {
        {{500ms}, true},
        {{501ms}, false},
        {{600ms, 200ms}, false},
        {{600ms, 200ms, 200ms}, true},
        {{400ms, 900ms, 900ms}, true},
    };
    for (int number = 0; const auto& [gaps, swells] : cases) {
        const auto ring = make<PinataBar>(85, 160);
        WondersManager::wonderTimerSpeedUp.dispatch(0.01);
        for (const Millis gap : gaps) {
            advance(gap);
            WondersManager::wonderTimerSpeedUp.dispatch(0.01);
        }
        advance(600ms);
        EXPECT_EQ(ring->currentShapeWidth(), swells ? 160 : 85) << "case " << number++;
        advance(800ms);
        EXPECT_EQ(ring->currentShapeWidth(), 85);
    }
}

TEST_F(FooterParts, TheRingEmptiesWhenTheWaitIsOver) {
    const auto ring = stage->add<PinataBar>(85, 160);
    WondersManager::wonderTimerProgress.dispatch(0.5);
    WondersManager::wonderTimerSpeedUp.dispatch(0.1);
    runFrames();
    EXPECT_EQ(findAll<RingPolygon>().size(), 2u);

    WondersManager::wonderTimerComplete.dispatch();
    EXPECT_EQ(findAll<RingPolygon>().size(), 1u) << "the flash goes at once";
    advance(520ms);
    EXPECT_EQ(ring->progress(), 0);
    EXPECT_TRUE(findAll<RingPolygon>().empty());
}

TEST_F(FooterParts, TheGainIsReportedUnroundedOnceItsTextHasFaded) {
    const auto effect = stage->add<LuckButtonAnimation>();
    effect->setPosition(320, 1000);
    for (const bool tutorial : {false, true}) {
        double reported = 0;
        effect->start(1234567.5, {unowned, [&](double luck) { reported = luck; }}, false, tutorial);
        // The tutorial keeps the text up 300 ms longer. Both spans stop just short of the end: the
        // text still shows and nothing is reported yet.
        advance(tutorial ? 1280ms : 980ms);
        const auto shown = StringUtil::getTruncatedNumberData(1234567.5);
        EXPECT_TRUE(sees("+" + shown.number) && sees(L("home_luck_number_2_one")));
        EXPECT_EQ(reported, 0);
        runFrames();
        EXPECT_EQ(reported, 1234567.5);
    }
    EXPECT_TRUE(findAll<Drawable>().empty());
}

TEST_F(FooterParts, OnlyAPlainFullSizeGainCheersAboutOnceInTwenty) {
    const std::vector<std::string> cheerTexts{L("home_zindy_button_press_1"), L("home_zindy_button_press_2"),
                                              L("home_zindy_button_press_3")};
    const struct {
        bool wonder;
        bool tutorial;
        double scale;
        int starts;
        bool cheers;
    } cases[] = {{false, false, 1, 1000, true},
                 {true, false, 1, 300, false},
                 {false, true, 1, 300, false},
                 {false, false, 0.5, 300, false}};
    for (int number = 0; const auto& [wonder, tutorial, scale, starts, cheers] : cases) {
        const auto effect = stage->add<LuckButtonAnimation>();
        effect->effectsScale = scale;
        // No frame runs between the starts, so their texts pile up and can be counted together.
        for (int start = 0; start < starts; ++start) effect->start(1, {}, wonder, tutorial);
        std::vector<int> shown(cheerTexts.size());
        for (const auto& field : findAll<TextField>()) {
            const auto text = std::ranges::find(cheerTexts, field->text());
            if (text != cheerTexts.end()) ++shown[text - cheerTexts.begin()];
        }
        const int total = shown[0] + shown[1] + shown[2];
        if (cheers) {
            // One in twenty of 1000 starts is 50, and a third of that is about 17 for each text;
            // the bounds leave room for chance.
            EXPECT_TRUE(total > 30 && total < 80) << total;
            for (const int count : shown) EXPECT_TRUE(count > 8 && count < 36) << count;
        } else {
            EXPECT_EQ(total, 0) << "case " << number;
        }
        ++number;
        // The first case leaves some fifty cheers, which would spoil the zero that the next one
        // expects.
        effect->dispose();
    }
}

TEST(Effects, AnEmitterTakesItsSpreadAndSizesInDesignPixels) {
    Player player({.tablet = true});
    player.loadAssets();
    const ScaledParticleSystem emitter(R"(<particleEmitterConfig maxParticles="50">
        <spread x="40" y="20"/> <gravity x="0" y="30"/> <speed value="100" variance="10"/>
        <startSize value="10" variance="4"/> <endSize value="30" variance="6"/> </particleEmitterConfig>)",
                                       nullptr);
    const ParticleConfig& config = emitter.config;
    EXPECT_EQ(byCs(10), 5) << "the tablet shows half a design pixel for each";
    EXPECT_EQ(config.spread, (Point{20, 10}));
    EXPECT_EQ(config.startSize.value, 5);
    EXPECT_EQ(config.startSize.variance, 2);
    EXPECT_EQ(config.endSize.value, 15);
    EXPECT_EQ(config.endSize.variance, 3);
    // Speed, gravity and the particle count pass through unscaled.
    EXPECT_EQ(config.speed.value, 100);
    EXPECT_EQ(config.gravity, (Point{0, 30}));
    EXPECT_EQ(config.maxParticles, 50);
}

TEST_F(FooterParts, EffectsLetTouchesThroughAndRemoveThemselves) {
    stage->add<Burst>()->setPosition(100, 500);
    LuckButtonAnimation::playOnStage(5, {3, 500});
    // Asked for x 3, the effect is moved in to 100, clear of the left edge.
    EXPECT_EQ(find<LuckButtonAnimation>()->x(), 100);
    EXPECT_EQ(objectAt({110, 500}), stage.get());
    advance(1s);
    EXPECT_EQ(stage->numChildren(), 0);
}

}  // namespace
}  // namespace test
