/*
 * Shows the player's picture in a progress ring beside three lines of text, and animates them
 * around the sending of a gift. A send hides the texts and the header; a change of XP sets
 * circledTargetPercent and schedules the counter; a success moves the ring to that target, which
 * must be up to date by then. The counter only changes currentDisplayedGPs and invalidates the
 * data, and draw() writes the text. settle() skips to the end of all this, for a new picture or
 * when the view leaves the stage during a send.
 */
#include "ui/controls/HomeProfileView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "logic/AppConstants.h"
#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/StringUtil.h"
#include "ui/ViewController.h"
#include "ui/animations/GiftSendingAnimation.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/screens/HomeScreen.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

// Design pixels.
constexpr int PICTURE_SIZE = 116;
constexpr int TEXT_GAP = 15;
constexpr int LINE_PITCH = 35;
constexpr int HIGHLIGHT_WIDTH = 9;
// The words after the counter move in steps of this many screen pixels, whatever the content scale.
constexpr double SECOND_WORDS_STEP = 5;

// Seconds from a successful send: the gift has travelled and its points have flown back.
constexpr double POINTS_ARRIVAL = 3;
constexpr double COUNTER_DELAY = 3.3;

double levelProgress() {
    const auto level = ProfileManager::level();
    const auto next = ProfileManager::nextLevel();
    if (!level || !next) return 1;
    // The share of the way to the next level. With levels at 100 and 300, an XP of 300 gives 1,
    // which the remainder turns into 0, an empty ring.
    return std::fmod((ProfileManager::xp() - level->xpMin()) / (next->xpMin() - level->xpMin()), 1);
}

int collectionPercentage() {
    // Truncated, so 999 of 1000 shows 99 and 100 needs the full collection. The lower bound shows
    // 1 even for 0 or for 1 of 400.
    return std::clamp(truncateToInt(100.0 * GameManager::totalCollectiblesOwned() / GameManager::totalCollectibles), 1,
                      100);
}

void setHomeHeaderVisible(bool visible) {
    if (const auto home = HomeScreen::instance()) home->setHeaderVisible(visible);
}

}  // namespace

void HomeProfileView::init() {
    pictureHolder->setPosition(byCs(PICTURE_SIZE) / 2, byCs(PICTURE_SIZE) / 2);
    highlightRing = pictureHolder->add<Circle>(byCs(48), byCs(HIGHLIGHT_WIDTH), Colors::WHITE);
    highlightRing->setRotation(-std::numbers::pi / 2);
    buildLines();
    showPlayer();

    luckFieldAnimationTimer.tick.add(this, [this] { showCount(currentDisplayedGPs - counterStep); });
    luckFieldAnimationTimer.complete.add(this, [this] {
        // Truncated steps can stop short of the target, so the end sets the exact number.
        counterStep = 0;
        showCount(ProfileManager::xpToNextLevelNumber());
    });
    addedToStage.add(this, [this] { invalidate(Invalid::DATA); });
    removedFromStage.add(this, [this] {
        if (sendingAnimation) settle();
    });

    StartupManager::gameSessionReady.add(this, &HomeProfileView::startSession);
    // Only remembered here; onGiftSendSuccess() uses it up to choose the animation.
    ProfileManager::levelChange.add(this, [this] { leveledUp = true; });
    ProfileManager::xpChange.add(this, &HomeProfileView::onXpChange);
    GiftsManager::sendGiftStart.add(this, &HomeProfileView::onGiftSendStart);
    GiftsManager::sendGiftFail.add(this, [this] {
        showDefaultInfos(0);
        // Not left to the animation, which is gone if the player has moved on to another screen.
        ViewController::showToaster(L("gift_sent_notif_3"));
    });
    GiftsManager::sendGiftSuccess.add(this, &HomeProfileView::onGiftSendSuccess);
}

void HomeProfileView::buildLines() {
    texts->setX(byCs(PICTURE_SIZE + TEXT_GAP));
    for (int index = 0; Line & line : lines) {
        const double size = index == 0 ? 27 : 25;
        line.group = texts->add<Container>();
        line.group->setY(byCs(LINE_PITCH * index++));
        line.first = line.group->addChild(makeLabel("", Fonts::AVENIR_HEAVY, size));
        line.second = line.group->addChild(makeLabel("", Fonts::AVENIR_ROMAN, size));
    }
}

// Restoring a saved game signals gift points and levels that the player has not just earned.
void HomeProfileView::startSession() {
    // Forgotten, or the first gift sent would play the animation of a new level.
    leveledUp = false;
    showPlayer();
    Tween::killAll(*texts);
    texts->setVisible(true);
    texts->setAlpha(1);
    setHomeHeaderVisible(true);
}

void HomeProfileView::showPlayer() {
    if (picture) picture->dispose();
    picture = pictureHolder->add<CircledProfilePicture>(ProfileManager::meModel);
    // Puts the picture's middle on the holder's origin, so that a pulse scales it about its
    // centre.
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    picture->withSliceWidthAnimation = true;
    // Has to precede settle(), which copies it to the ring.
    circledTargetPercent = levelProgress();
    settle();
}

// Puts the rings and the counter at their final values at once.
void HomeProfileView::settle() {
    // Running tweens go first, as they would overwrite the values set below.
    Tween::killAll(*pictureHolder);
    Tween::killAll(*highlightRing);
    pictureHolder->setScale(1);
    highlightRing->setPercent(0);
    picture->setPercent(circledTargetPercent);

    luckFieldAnimationTimer.reset();
    counterStep = 0;
    showCount(ProfileManager::xpToNextLevelNumber());
    if (const auto animation = std::exchange(sendingAnimation, nullptr)) animation->dispose();
}

void HomeProfileView::onXpChange() {
    circledTargetPercent = levelProgress();
    runCounter(COUNTER_DELAY);
}

void HomeProfileView::runCounter(double delay) {
    luckFieldAnimationTimer.reset();
    showDefaultInfos(delay);
    // If COUNTER_TICKS were 10, going from 100 to 55 would take steps of 4. A difference smaller
    // than the number of ticks gives 0, and the count then changes only at the end. After a new
    // level the number may rise, and the step is negative.
    counterStep = std::trunc((currentDisplayedGPs - ProfileManager::xpToNextLevelNumber()) / COUNTER_TICKS);
    Tween::delayedCall(delay, this, [this] { luckFieldAnimationTimer.start(); });
}

void HomeProfileView::showCount(double giftPoints) {
    currentDisplayedGPs = giftPoints;
    invalidate(Invalid::DATA);
}

void HomeProfileView::showDefaultInfos(double delay) {
    texts->setVisible(true);
    fadeIn(*texts, 0.25).delay(delay).onStart([] { setHomeHeaderVisible(true); });
}

void HomeProfileView::onGiftSendStart(const Ptr<GiftModel>& gift, const Ptr<FriendModel>& recipient) {
    sendingAnimation = make<GiftSendingAnimation>(gift, recipient);
    sendingAnimation->setSize(width(), height());
    // Raised by the header's height, so that it also covers the place of the header, hidden below.
    sendingAnimation->setY(-byCs(HeaderScreen::HEADER_HEIGHT));
    // At the bottom of the stack, behind the picture and the texts.
    addChildAt(sendingAnimation, 0);

    // A fade-in still waiting from an earlier send would bring back the texts and the header in
    // the middle of this one.
    Tween::killAll(*texts);
    texts->setVisible(false);
    setHomeHeaderVisible(false);
}

void HomeProfileView::onGiftSendSuccess() {
    pulsePicture(0.5);
    // Cleared as it is read, or the callback would take this branch again and never reach the new
    // level's ring.
    if (std::exchange(leveledUp, false)) {
        // The old level's ring closes first; then all this plays again for the new one.
        return picture->animateCircle(1, 0.3, POINTS_ARRIVAL, {this, &HomeProfileView::onGiftSendSuccess});
    }
    flashHighlightRing();
    picture->animateCircle(circledTargetPercent, 2, POINTS_ARRIVAL);
    pulsePicture(POINTS_ARRIVAL);
}

void HomeProfileView::pulsePicture(double delay) {
    Tween::to(pictureHolder, 0.01, {prop::scale(1.08)}).delay(delay);
    // Starts when the jump to 1.08 is over: for a delay of 3, up at 3, then back from 3.01 to
    // 3.51.
    Tween::to(pictureHolder, 0.5, {prop::scale(1)}).delay(delay + 0.01).ease(Ease::ExpoOut);
}

void HomeProfileView::flashHighlightRing() {
    if (circledTargetPercent == 0) return highlightRing->setPercent(0);
    // A tween of no length, used to set the values after the delay: at 3 seconds the ring is 16
    // wide, and by 5 it has thinned to 9.
    Tween::to(highlightRing, 0, {Circle::toPercent(circledTargetPercent), Circle::toSliceWidth(byCs(16))})
        .delay(POINTS_ARRIVAL);
    Tween::to(highlightRing, 2, {Circle::toSliceWidth(byCs(HIGHLIGHT_WIDTH))})
        .delay(POINTS_ARRIVAL)
        .ease(Ease::SineInOut);
}

void HomeProfileView::draw() {
    if (isInvalid(Invalid::DATA)) fillLines();
    // Done at every draw, whatever is invalid, so a new width recentres the block without filling
    // the lines again.
    block->setX(roundHalfUp((width() - byCs(CONTENT_WIDTH)) / 2));
}

void HomeProfileView::fillLines() {
    const int number = ProfileManager::levelInt();
    const auto level = ProfileManager::level();
    fillLine(lines[0], L("home_header_1") + " " + std::to_string(number), level ? level->name : "");

    // At the top there is no next level to count towards: the line invites to hatch while
    // phoenixes remain, and is blank after that.
    if (ProfileManager::reachedMaxLevel()) {
        fillLine(lines[1], "", ProfileManager::phoenix() < AppConstants::PHOENIXES_MAX ? L("home_hatch") : "");
    } else {
        // In steps, or the words would tremble while the counter runs.
        fillLine(lines[1], StringUtil::addCommasToNumber(currentDisplayedGPs) + " " + L("home_header_2"),
                 L("home_header_3") + " " + std::to_string(number + 1), SECOND_WORDS_STEP);
    }
    fillLine(lines[2], L("my_collection_2") + ":", StringUtil::getPercentString(collectionPercentage()));
}

// With a step of 5, the second label stays at 105 while the first one and its margin measure
// anything above 100 and up to 105.
void HomeProfileView::fillLine(const Line& line, const std::string& first, const std::string& second, double step) {
    line.first->setText(first);
    line.second->setText(first.empty() ? second : " " + second);
    // Up to the next step, so that the gap never shrinks below the blank and the two pixels.
    line.second->setX(first.empty() ? 0 : std::ceil((line.first->width() + byCs(2)) / step) * step);

    // Lines only shrink: in a room of 400, one that ends at 500 is scaled to 0.8, and one that
    // ends at 200 stays at 1. An empty line counts as 1 wide, to avoid a division by zero.
    const double room = byCs(CONTENT_WIDTH) - texts->x();
    line.group->setScale(std::min(1.0, room / std::max(1.0, line.second->bounds().right())));
}

}  // namespace ui
