/*
 * Runs the tap button and the two counters beside it. While the footer is on the stage, changes
 * signalled by `ProfileManager` refill a counter's text at once and invalidate its flag, and
 * `draw` then moves only the parts concerned. A press on the button earns luck, plays the next
 * note and its animations, and reports the tap. A repeating timer wiggles the button when it has
 * been left alone.
 */
#include "ui/controls/Footer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "logic/assets/Assets.h"
#include "logic/assets/Fonts.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/StringUtil.h"
#include "ui/animations/Burst.h"
#include "ui/animations/LuckButtonAnimation.h"
#include "ui/controls/PinataBar.h"
#include "ui/utils/Metrics.h"

namespace ui {

namespace {

// The notes of the button's tune: four phrases of eight.
constexpr std::array tonalSoundSequence{
    12, 10, 8,  10, 12, 10, 8, 13,  //
    12, 10, 7,  10, 12, 10, 7, 14,  //
    12, 11, 8,  11, 12, 13, 9, 15,  //
    14, 12, 11, 9,  12, 14, 9, 5,
};
// The index of the next note, from 0 to 31. It belongs to no footer, so a new one goes on with the
// tune where the last stopped.
size_t tonalSoundStep = 0;

// Design pixels.
constexpr int ICON_TOP = 14;
constexpr int ICON_OVERHANG = 15;  // Beyond the edge of the screen.
constexpr int NUMBER_GAP = 10;

Ptr<TextField> makeNumber(const std::string& text) {
    return make<TextField>(text, Assets::getLabelFactory(Fonts::AVENIR_MEDIUM_BITMAP, 32, Footer::TEXT_COLOR));
}

Ptr<TextField> makeScaleWord() {
    const auto word = make<TextField>("", Assets::getLabelFactory(Fonts::AVENIR_BLACK, 20, Footer::SCALE_TEXT_COLOR));
    word->setY(byCs(48));
    word->setVisible(false);
    return word;
}

// The offset is computed once, so the object needs its final size by now. Scaling the holder then
// grows or shrinks the object about its middle.
Ptr<Container> holdCentered(const Ptr<DisplayObject>& object) {
    const auto holder = make<Container>();
    holder->addChild(object)->setPosition(-object->width() / 2, -object->height() / 2);
    return holder;
}

// The word's visibility set here is what `numberTop` reads, so a counter has to be filled before
// it is laid out.
void fillCounter(TextField& field, TextField& scale, double value) {
    const auto [number, scaleWord] = StringUtil::getTruncatedNumberData(value);
    field.setText(number);
    scale.setText(scaleWord);
    scale.setVisible(!scaleWord.empty());
}

// A number moves up while its scale word shows beneath it.
double numberTop(const TextField& scale) {
    return byCs(scale.visible() ? 14 : 26);
}

}  // namespace

double Footer::headerHeight() {
    return byCs(HEIGHT);
}

void Footer::playSound() {
    SfxManager::play("ZINDY_BUTTON_TAP" + std::to_string(tonalSoundSequence[tonalSoundStep]));
    tonalSoundStep = (tonalSoundStep + 1) % tonalSoundSequence.size();
}

// The order of the steps matters twice. Later children lie on top, so the button, added last,
// covers the ring and the tap animation, and `buildLpsCounter` reads the position that
// `buildLuckCounter` gives to the luck icon.
void Footer::init() {
    const auto buttonSkin = Assets::getImage("luckBtn");
    band = add<Container>();
    luckIcon = Assets::getLocalizedLuckIcon();
    luckIconContainer = band->addChild(holdCentered(luckIcon));
    pinataBar = band->add<PinataBar>(buttonSkin->height() / 2 + byCs(5), buttonSkin->height());
    luckBtnAnimation = band->add<LuckButtonAnimation>();
    buildLuckCounter();
    buildLpsCounter();
    buildButton(buttonSkin);
    setHeight(sH());

    addedToStage.add(this, &Footer::followProfile);
    removedFromStage.add(this, &Footer::leaveProfile);
    startVibrateTimer.tick.add(this, &Footer::onIdle);
    startVibrateTimer.start();
}

void Footer::buildLuckCounter() {
    luckIconContainer->setY(byCs(ICON_TOP) + luckIcon->height() / 2);
    luckField = band->addChild(makeNumber("0"));
    luckScale = band->addChild(makeScaleWord());
}

void Footer::buildLpsCounter() {
    lpsIcon = Assets::getLocalizedLpsIcon();
    lpsIconContainer = band->addChild(holdCentered(lpsIcon));
    // With a scale of 1 and two icons 100 wide, the centre is at 50 - 15 = 35, so the left edge
    // lies 15 beyond the screen. The number's place is derived from this one.
    lpsIconContainer->setPosition(luckIcon->width() / 2 - byCs(ICON_OVERHANG), luckIconContainer->y());

    lpsField = band->addChild(makeNumber("1"));
    lpsField->setX(std::trunc(lpsIconContainer->x() + lpsIcon->width() / 2 + byCs(NUMBER_GAP)));
    dailyBoostIcon = band->addChild(Assets::getImage("footer_dailyBoost"));
    dailyBoostIcon->setVisible(false);
    lpsScale = band->addChild(makeScaleWord());
    lpsScale->setX(std::trunc(lpsIcon->width() / 2 + byCs(24)));
}

void Footer::buildButton(const Ptr<Image>& skin) {
    luckBtn = make<Button>(skin);
    luckButtonContainer = band->addChild(holdCentered(luckBtn));
    // The wiggle gets the button itself, while the press and welcome tweens scale its holder, so
    // they do not work on the same object.
    luckBtnVibration.emplace(luckBtn, true, false);
    luckBtn->touched.add(this, [this](const Touch& touch) {
        // Reacting when the finger goes down, not when it lifts, makes fast tapping count without
        // delay.
        if (touch.began()) buttonTap();
    });
}

// Both counters are refilled before subscribing, because changes made while the footer was off the
// stage went unheard.
void Footer::followProfile() {
    onLuckChange();
    onLpsChange();
    ProfileManager::luckChange.add(this, &Footer::onLuckChange);
    ProfileManager::lpsChange.add(this, &Footer::onLpsChange);
}

void Footer::leaveProfile() {
    ProfileManager::luckChange.removeAll(this);
    ProfileManager::lpsChange.removeAll(this);
}

void Footer::onLuckChange() {
    showLuck(ProfileManager::luck());
}

void Footer::showLuck(double luck) {
    fillCounter(*luckField, *luckScale, luck);
    invalidate(INVALIDATION_FLAG_LUCK);
}

void Footer::onLpsChange() {
    fillCounter(*lpsField, *lpsScale, roundHalfUp(ProfileManager::totalLps()));
    dailyBoostIcon->setVisible(DailyBoostManager::dailyBoostPercentage() != 0);
    invalidate(INVALIDATION_FLAG_LPS);
}

void Footer::buttonTap() {
    // A tap hurries the wonder's timer only while its ring is showing.
    if (pinataBar->visible()) WondersManager::speedUpTimer();
    playSound();
    postponeWiggle();

    // A tap is worth one second of income but at least 1, so a player without income can still
    // earn: 0 gives 1, and 250 gives 250.
    const double amount = std::max(1.0, ProfileManager::totalLps());
    addLuck(amount);
    luckBtnAnimation->start(amount);
    TrackingManager::luckButtonTapped(amount);
    playPressAnimation();
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_LUCK_BUTTON);
}

void Footer::addLuck(double luck) {
    pulse(luckIconContainer);
    ProfileManager::addLuck(luck);
}

void Footer::pulse(const Ptr<DisplayObject>& object) {
    // A quick second tap may come while the last pulse is still shrinking. Ending that tween first
    // keeps it from working against the new one.
    Tween::killAll(*object);
    object->setScale(1.15);
    Tween::to(object, 0.15, {prop::scale(1)}).ease(Ease::QuartIn);
    // Index 0 puts the burst behind everything else in the band.
    band->addChildAt(make<Burst>(), 0)->setPosition(luckIconContainer->position());
}

void Footer::playPressAnimation() {
    Tween::to(luckButtonContainer, 0.02, {prop::scale(0.85)}).ease(Ease::Linear);
    // The delay counts from the tap, not from the end of the first tween: the button is small by
    // 0.02 s, waits until 0.05 s and is back to full size by 0.09 s.
    Tween::to(luckButtonContainer, 0.04, {prop::scale(1)}).delay(0.05).ease(Ease::Linear);
}

void Footer::welcomeAnimation() {
    setVisible(true);
    luckButtonContainer->setVisible(true);
    luckButtonContainer->setScale(0);
    // `BackOut` overshoots full size a little before it settles.
    Tween::to(luckButtonContainer, 0.5, {prop::scale(1)}).ease(Ease::BackOut);
}

void Footer::postponeWiggle() {
    luckBtnVibration->stop();
    startVibrateTimer.restart();
}

void Footer::onIdle() {
    // Puts the button back in the middle of its holder, so that every idle wiggle starts from the
    // same place.
    luckBtn->setX(-luckBtn->width() / 2);
    vibrate();
}

void Footer::vibrate() {
    luckBtnVibration->start(0.5, 4);
}

void Footer::draw() {
    if (isInvalid(Invalid::SIZE)) layOutBand();
    // The luck counter hangs from the right edge, so a new size moves it as well, and it reads the
    // icon position that `layOutBand` has just set. The other counter hangs from the left edge and
    // needs only its own flag.
    if (isInvalid(Invalid::SIZE) || isInvalid(INVALIDATION_FLAG_LUCK)) layOutLuck();
    if (isInvalid(INVALIDATION_FLAG_LPS)) layOutLps();
}

void Footer::layOutBand() {
    // On a stage 1000 high with a scale of 1, the band starts at 1000 - 73 - 20 = 907. The extra
    // 20 raises it above the height that `headerHeight` reports.
    band->setY(std::trunc(height() - headerHeight() - byCs(20)));
    luckButtonContainer->setX(width() / 2);
    luckBtnAnimation->setX(width() / 2);
    pinataBar->setX(width() / 2);
    luckIconContainer->setX(width() - luckIcon->width() / 2 + byCs(ICON_OVERHANG));
}

void Footer::layOutLuck() {
    const double right = luckIconContainer->x() - luckIcon->width() / 2 - byCs(NUMBER_GAP);
    // The number is aligned by its right end, so it grows to the left, away from the icon. Its
    // width must already be that of the new text.
    luckField->setPosition(std::trunc(right - luckField->width()), numberTop(*luckScale));
    luckScale->setX(luckField->x() + luckField->width() - luckScale->width());
}

void Footer::layOutLps() {
    lpsField->setY(numberTop(*lpsScale));
    // The boost icon follows the end of the number, so it moves whenever the number's width
    // changes.
    dailyBoostIcon->setPosition(lpsField->x() + lpsField->width() + byCs(4), lpsField->y() + byCs(5));
}

}  // namespace ui
