/*
 * Shows the current goal in one of two states, in progress or reached, chosen in draw() by whether
 * the remaining count is zero. Both sets of parts are built once in init() and then only shown or
 * hidden. Signals about the goal or the session invalidate the view, and draw() reads everything
 * anew from GoalsManager, fills in the texts and lays them out last, as the positions depend on
 * their widths. claim() pays the reward and then marks the goal as claimed.
 */
#include "ui/controls/GoalsView.h"

#include <algorithm>

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "platform/core/Text.h"
#include "ui/ViewController.h"
#include "ui/animations/LuckButtonAnimation.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeButtonShine.h"

namespace ui {

namespace {

// Design pixels.
constexpr int MARGIN = 40;
constexpr int GAP = 6;
constexpr int TEXT_MIDDLE = 88;
constexpr int BAR_TOP = 118;
constexpr int REWARD_MIDDLE = 188;
constexpr int TEXT_SIZE = 25;

constexpr uint32_t REACHED_COLOR = 0x455588;
constexpr int WONDER_PACKS_TAB = 2;

std::string withCount(const std::string& textKey, double count) {
    return text::replaceFirst(L(textKey), "#count#", numberToText(count));
}

bool paysLuck(const GoalModel& goal) {
    return goal.rewardType == GoalModel::REWARD_TYPE_LUCK;
}

// Only French gets a plural: a reward of 5 adds an "s" to the word there, a reward of 1 does not.
std::string luckReward(const GoalModel& goal) {
    const bool plural = LocalizationManager::localeID() == "fr_FR" && goal.reward > 1;
    return numberToText(goal.reward) + " " + L("luck") + (plural ? "s" : "");
}

void showHelp() {
    // The goal is looked up at the press, so the one button serves every goal, and does nothing
    // while there is none.
    if (!GoalsManager::currentGoal) return;
    ViewController::displayGoalHelpPopup(
        withCount(GoalsManager::currentGoal->help_copy, GoalsManager::remainingCount()));
}

}  // namespace

void GoalsView::init() {
    setHeight(byCs(HEIGHT));
    goalText = addChild(makeLabel("", Fonts::AVENIR_MEDIUM, TEXT_SIZE));
    track->setPosition(byCs(MARGIN), byCs(BAR_TOP));
    // Shares the track's corner, so that the bar grows over the track from its left end.
    barHolder->setPosition(track->position());
    buildProgressParts();
    buildClaimParts();
    invalidateOn(GoalsManager::goalStateChange, Invalid::DATA);
    invalidateOn(StartupManager::gameSessionReady, Invalid::DATA);
}

void GoalsView::buildProgressParts() {
    helpButton = progressParts->addChild(makeImageButton("qMark_icon", 60));
    helpButton->setAlpha(0.7);
    helpButton->triggered.add(showHelp);
    rewardLabel = progressParts->addChild(makeLabel(L("reward"), Fonts::AVENIR_ROMAN, TEXT_SIZE, Colors::GREY_LIGHT));
    rewardValue = progressParts->addChild(makeLabel("", Fonts::AVENIR_HEAVY, TEXT_SIZE, Colors::BLUE));
}

void GoalsView::buildClaimParts() {
    checkmark = claimParts->addChild(Assets::getImage("checkmark"));

    const auto button = claimParts->add<WelcomeButton>();
    button->setColor(0x2DABE1);
    button->setSize(byCs(500), byCs(54));
    button->setMinTouchSize(0, byCs(70));
    button->triggered.add(this, &GoalsView::claim);
    claimButton = button;

    shine = claimParts->add<WelcomeButtonShine>(WelcomeButtonShine::TYPE_WHITE, button->width(), button->height());
    shine->setAlpha(0.5);
    claimText = claimParts->addChild(makeLabel("", Fonts::AVENIR_HEAVY, 26));
    claimText->setTouchable(false);
}

void GoalsView::draw() {
    const auto goal = GoalsManager::currentGoal;
    if (!goal) return;
    // Ids count from zero: the goal with id 0 is shown as number 1.
    goalNumber->setText(L("goal") + " " + std::to_string(goal->id + 1));
    const bool reached = GoalsManager::remainingCount() == 0;
    reached ? showReached(*goal) : showInProgress(*goal);
    // Must follow showReached(), which reads the former visibility of claimParts to learn whether
    // the button was hidden.
    progressParts->setVisible(!reached);
    claimParts->setVisible(reached);
    layOut();
}

void GoalsView::showInProgress(const GoalModel& goal) {
    const bool byLevel = goal.type == GoalsManager::GOAL_TYPE_REACH_LEVEL;
    // These two types name the whole target, so "reach level 10" keeps saying 10 at level 3. The
    // others name what remains.
    const bool namesTarget = byLevel || goal.type == GoalsManager::GOAL_TYPE_EARN_LPS;
    goalText->setText(withCount(goal.copy, namesTarget ? goal.count : GoalsManager::remainingCount()));
    goalText->setColor(Colors::BLACK);
    rewardValue->setText(paysLuck(goal) ? luckReward(goal) : L("free_wonder"));

    const double done = byLevel ? ProfileManager::levelInt() : GoalsManager::currentGoalCount;
    // The fill of a goal reached before may still be running and would overwrite the scale set
    // next.
    Tween::killAll(*barHolder);
    // Level 3 of 10 gives 0.3, and 12 of 10 stays at 1. A count of 0 is divided as 1.
    barHolder->setScaleX(std::clamp(done / std::max(goal.count, 1), 0.0, 1.0));
    bar->setColor(Colors::ORANGE);

    Tween::killAll(*claimText);
    claimText->setAlpha(1);
    // Arms the fill animation for the next time a goal is reached.
    waitForClaimBtnClick = false;
}

void GoalsView::showReached(const GoalModel& goal) {
    goalText->setText(withCount(goal.copy, goal.count));
    goalText->setColor(Colors::GREY_LIGHT);
    claimText->setText(paysLuck(goal) ? L("collect_1") + " " + luckReward(goal) : L("collect_2"));

    // Only the first draw in this state empties the bar and fills it within a second; a later
    // redraw finds the flag set and leaves the bar alone.
    if (!std::exchange(waitForClaimBtnClick, true)) {
        bar->setColor(REACHED_COLOR);
        barHolder->setScaleX(0);
        Tween::to(barHolder, 1, {prop::scaleX(1)}).ease(Ease::Linear);
    }
    if (!claimParts->visible()) {
        // Swings between full and half opacity until showInProgress() kills it and restores the
        // full one.
        Tween::to(claimText, 2, {prop::alpha(0.5)}).repeat(Tween::FOREVER).yoyo();
        fadeIn(*claimButton, 0.5);
    }
}

void GoalsView::layOut() {
    background->setWidth(width());
    track->setWidth(width() - 2 * byCs(MARGIN));
    // The bar always has the full width of the track, and the holder's scale cuts it down, so a
    // new width leaves the progress as it is.
    bar->setWidth(track->width());
    alignRight(*helpButton, width() - byCs(20));

    goalNumber->setX(byCs(MARGIN));
    placeRightOf(*goalText, *goalNumber, byCs(GAP));
    // Back to the full size first, or a text shrunk for an earlier goal would stay small.
    goalText->setFontSize(byCs(TEXT_SIZE));
    shrinkToWidth(*goalText, helpButton->x() - byCs(GAP) - goalText->x());
    placeRightOf(*checkmark, *goalText, byCs(GAP));
    for (const auto& part : std::array<Ptr<DisplayObject>, 4>{goalNumber, goalText, checkmark, helpButton}) {
        centerY(*part, byCs(TEXT_MIDDLE));
    }

    alignRight(*rewardValue, width() - byCs(MARGIN));
    // Goes from right to left: the label needs the left edge of the value, whose width changes
    // with the goal.
    alignRight(*rewardLabel, rewardValue->x() - byCs(GAP));
    centerY(*rewardValue, byCs(REWARD_MIDDLE));
    centerY(*rewardLabel, byCs(REWARD_MIDDLE));

    centerOn(*claimButton, width() / 2, byCs(REWARD_MIDDLE));
    centerOn(*claimText, width() / 2, byCs(REWARD_MIDDLE));
    shine->setPosition(claimButton->position());
}

void GoalsView::claim() {
    // The button stays until the next draw, so a second tap could otherwise claim a goal that is not reached.
    if (!std::exchange(waitForClaimBtnClick, false) || GoalsManager::allGoalsComplete) return;

    // Held in a local, so that the payment below reads one and the same goal throughout.
    const auto goal = GoalsManager::currentGoal;
    if (paysLuck(*goal)) {
        LuckButtonAnimation::playOnStage(goal->reward, claimButton->globalBounds().center());
        ProfileManager::addLuck(goal->reward);
    } else {
        UpgradesManager::addFreeUpgradeFromGoal();
        ViewController::displayUpgradesScreen(WONDER_PACKS_TAB);
    }
    GoalsManager::setCurrentGoalAsClaimed();
}

}  // namespace ui
