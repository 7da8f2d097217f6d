/*
 * Layers short-lived pieces around one origin. A start sends out particles and a wave, then builds
 * the amount as an icon part and a text part that receive identical tweens. Every piece ends in
 * fadeAway, which disposes of it, so overlapping starts need not know of each other. Only a
 * wonder's start schedules the removal of the container itself, after the longest life that
 * addParticle reported. The two flags also choose the size of the digits, the height of the rise
 * and whether a cheer may appear.
 */
#include "ui/animations/LuckButtonAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "logic/assets/Assets.h"
#include "logic/assets/Fonts.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/Display.h"
#include "platform/display/Props.h"
#include "ui/utils/Metrics.h"

namespace ui {

namespace {

using std::numbers::pi;

constexpr int PARTICLES = 10;
constexpr int RANGE_X = 800;
constexpr int RANGE_Y = 400;
constexpr double LIFETIME = 1;
// The random share of LIFETIME: a particle lives between 0.5 and 1 s.
constexpr double LIFETIME_V = 0.5;
constexpr int TEXT_START_HEIGHT = 50;
constexpr uint32_t SCALE_WORD_COLOR = 0xD2D2D2;

Ptr<TextField> makeText(const std::string& text, double size, uint32_t color) {
    return make<TextField>(text, TextFormat{Fonts::LUCK_ANIMATION, size, color, Align::Left});
}

// Puts the text at the start of its flight, and fades it in.
void launch(const Ptr<DisplayObject>& text, double width, double angle) {
    // Both halves of an amount get the width of the whole, not their own, so their pivots coincide
    // and the tilt turns them as one.
    text->setPivotX(width / 2);
    text->setY(-byCs(TEXT_START_HEIGHT));
    text->setRotation(angle);
    text->setAlpha(0);
    Tween::to(text, 0.1, {prop::alpha(1)}).ease(Ease::Linear);
}

void flyToCounter(const Ptr<DisplayObject>& text, double width, double angle) {
    // Waits 1 s, until the rise has ended, because both tweens move y.
    Tween::to(text, 0.3, {prop::rotation(angle), prop::x((sW() - width) / 2), prop::y(0)}).delay(1).ease(Ease::Linear);
}

void fadeAway(const Ptr<DisplayObject>& piece, double duration, double delay) {
    Tween::to(piece, duration, {prop::alpha(0)})
        .delay(delay)
        .ease(Ease::Linear)
        .onComplete(piece, &DisplayObject::dispose);
}

std::string drawCheer() {
    // Splits the draw roughly into thirds: 0.7 gives the first text, 0.5 the second and 0.2 the
    // third.
    const double draw = randomUnit();
    return L(draw > 0.66   ? "home_zindy_button_press_1"
             : draw > 0.33 ? "home_zindy_button_press_2"
                           : "home_zindy_button_press_3");
}

}  // namespace

LuckButtonAnimation::LuckButtonAnimation(uint32_t fieldColor) : fieldColor(fieldColor) {
    setTouchable(false);
}

void LuckButtonAnimation::playOnStage(double luck, Point position) {
    const double margin = byCs(100);
    const auto effect = Stage::current().add<LuckButtonAnimation>();
    // Only x is limited. On a stage 1000 wide with a margin of 100, an x of 20 becomes 100 and 980
    // becomes 900.
    effect->setPosition(std::max(margin, std::min(position.x, sW() - margin)), position.y);
    effect->start(luck, {}, true);
}

void LuckButtonAnimation::start(double luck, Callback<double> addLuckCallBack, bool isWonderAnimation,
                                bool isTutorialAnimation) {
    double longestLife = 0;
    for (int count = 0; count < PARTICLES; ++count) longestLife = std::max(longestLife, addParticle());
    if (isWonderAnimation) {
        // A second start replaces the pending removal; the earlier timer could otherwise take this
        // start's particles away in mid-flight.
        removal.kill();
        removal = Tween::delayedCall(longestLife, this, &LuckButtonAnimation::dispose);
    }
    addWave();

    const bool normal = !isWonderAnimation && !isTutorialAnimation;
    const Amount amount = addAmount(luck, !normal);
    const double tilt = randomBetween(-0.15, 0.15);
    const double landingTilt = randomBetween(0, pi / 4);
    for (const auto& part : {amount.icon, amount.text}) {
        launch(part, amount.width, tilt);
        Tween::to(part, 1, {prop::y(-byCs(isWonderAnimation ? 150 : 500))}).ease(Ease::Linear);
        if (isTutorialAnimation) flyToCounter(part, amount.width, landingTilt);
        // Each fade ends with its motion: at 0.95 + 0.05 = 1 s with the rise, or at 1.2 + 0.1 =
        // 1.3 s with the flight to the counter. The callback below uses the same two times.
        isTutorialAnimation ? fadeAway(part, 0.1, 1.2) : fadeAway(part, 0.05, 0.95);
    }
    if (addLuckCallBack) {
        Tween::delayedCall(isTutorialAnimation ? 1.3 : 1, this, [addLuckCallBack, luck] { addLuckCallBack(luck); });
    }
    // About one normal start in twenty gets a cheer.
    if (normal && effectsScale == 1 && randomUnit() > 0.95) addCheer();
}

double LuckButtonAnimation::addParticle() {
    const double size = effectsScale * randomUnit();
    const double life = LIFETIME * (1 - LIFETIME_V) + randomUnit() * LIFETIME * LIFETIME_V;
    // Larger particles fly farther.
    const double reach = (0.5 * size + 0.5) * effectsScale;
    // At effectsScale 1, a particle of size 1 has reach 1 and lands up to byCs(400) to either side
    // and byCs(400) up; one of size near 0 gets half of that.
    const double x = randomBetween(-0.5, 0.5) * reach * byCs(RANGE_X);
    const double y = -randomUnit() * reach * byCs(RANGE_Y);

    const auto particle = particles->addChild(Assets::getImage("footer_luck_particle"));
    particle->alignPivot();
    particle->setAlpha(0.5);
    particle->setScale(size);
    Tween::to(particle, life, {prop::x(x), prop::y(y), prop::rotation(randomBetween(0, pi))}).ease(Ease::Linear);
    // The fade fills the last seventh of the life: with 0.7 s it runs from 0.6 to 0.7 s, so flight
    // and fade end together.
    fadeAway(particle, life / 7, life - life / 7);
    return life;
}

void LuckButtonAnimation::addWave() {
    const auto wave = addChild(Assets::getImage("footer_luck_wave"));
    wave->alignPivot();
    wave->setColor(Colors::GREEN);
    wave->setAlpha(0.5);
    Tween::to(wave, 0.4, {prop::scale(4 * effectsScale)}).ease(Ease::Linear);
    fadeAway(wave, 0.4, 0);
}

LuckButtonAnimation::Amount LuckButtonAnimation::addAmount(double luck, bool large) {
    const auto [number, scaleWord] = StringUtil::getTruncatedNumberData(luck);
    // Index 0 puts a new amount beneath those still rising.
    const auto text = amountTexts->addChildAt(make<Container>(), 0);
    // Large digits ignore effectsScale, while the small ones and the scale word follow it.
    const auto digits = text->addChild(makeText("+" + number, large ? byCs(60) : byCs(46) * effectsScale, fieldColor));
    if (!scaleWord.empty()) {
        const auto word = text->addChild(makeText(scaleWord, byCs(28) * effectsScale, SCALE_WORD_COLOR));
        word->setPosition(byCs(14), digits->height() - byCs(10));
    }

    const auto iconHolder = amountIcons->add<Container>();
    const auto icon = iconHolder->addChild(Assets::getLocalizedLuckIcon(true));
    icon->setPosition(digits->width() + byCs(6), (digits->height() - icon->height()) / 2);
    // The scale word may reach farther right than the icon, so the wider of the two counts.
    return {text, iconHolder, std::max(text->width(), icon->bounds().right())};
}

void LuckButtonAnimation::addCheer() {
    const auto cheer = addChild(makeText(drawCheer(), byCs(35), Colors::ORANGE));
    const double slant = randomBetween(0.2, 0.4);
    launch(cheer, cheer->width(), randomUnit() < 0.5 ? slant : -slant);
    // Relies on launch having set the rotation: the cheer drifts the way it leans. A slant of 0.3
    // gives byCs(500) * 0.309, about byCs(155), to the right.
    Tween::to(cheer, 1.2, {prop::x(byCs(500) * std::tan(cheer->rotation())), prop::y(-byCs(400))}).ease(Ease::Linear);
    fadeAway(cheer, 0.1, 1.1);
}

uint32_t LuckButtonAnimation::interpolateColor(uint32_t fromColor, uint32_t toColor, double progress) {
    uint32_t mixed = 0;
    for (const int shift : {24, 16, 8, 0}) {
        // Channels are truncated, not rounded: halfway from 0x00 to 0xFF is 127.5, which becomes
        // 127.
        const double channel = (fromColor >> shift & 0xFF) * (1 - progress) + (toColor >> shift & 0xFF) * progress;
        mixed |= static_cast<uint32_t>(truncateToInt(channel) & 0xFF) << shift;
    }
    return mixed;
}

}  // namespace ui
