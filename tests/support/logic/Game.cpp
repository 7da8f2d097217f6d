/*
 * Drives the game's managers as a player's presses would, with no view to press on. A step that
 * has to wait starts its work, then runs frames through `waitUntil` until the managers or the fake
 * shell show the outcome, and throws once the limit has passed. The waits of `launch` and `logIn`
 * also end at an alert, so a start-up that stops there returns early; `start` and `switchTo` then
 * check `GameManager::initiated` and throw. A save has to be planted before the launch that is to
 * load it.
 */
#include "support/logic/Game.h"

#include "logic/managers/app/LoginManager.h"
#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/Lists.h"

namespace test {

using namespace logic;

namespace {

// Enough for a few requests, one after another.
constexpr int SETTLING_FRAMES = 8;

void require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

}  // namespace

void Game::launch() {
    StartupManager::init();
    waitUntil("the first screen", [this] { return shell.screen || !shell.alerts.empty(); });
}

void Game::logIn() {
    // Alerts that nobody has dismissed stay in the list, so only one that comes after this count
    // ends the wait.
    const size_t alertsBefore = shell.alerts.size();
    LoginManager::loginWithFacebook();
    waitUntil("the home screen", [&] { return GameManager::initiated || shell.alerts.size() > alertsBefore; });
    if (GameManager::initiated) runFrames(SETTLING_FRAMES);
}

void Game::start() {
    launch();
    if (GameManager::initiated) {
        runFrames(SETTLING_FRAMES);
    } else {
        logIn();
    }
    require(GameManager::initiated, "The start-up stopped at an alert");
}

void Game::startWith(const Json& saveFields) {
    plantSave(saveFields);
    start();
}

void Game::switchTo(const std::string& account) {
    GameManager::logout();
    // The account has to change before `logIn`, because that is when Facebook signs it in.
    useAccount(account);
    logIn();
    require(GameManager::initiated, "The login stopped at an alert");
}

void Game::tap(int times) {
    for (; times > 0; --times) {
        WondersManager::speedUpTimer();
        // With `totalLps` at 0 a tap still adds 1; at 12.5 it adds 12.5.
        ProfileManager::addLuck(std::max(1.0, ProfileManager::totalLps()));
        GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_LUCK_BUTTON);
    }
}

bool Game::send(const std::string& giftId, const Ptr<FriendModel>& recipient) {
    const auto listener = make<Object>();
    // Empty until one of the two signals fires, so a failed send ends the wait as surely as a
    // successful one. Both callbacks are added before the send begins, or an answer given during
    // the call would be missed.
    std::optional<bool> sent;
    GiftsManager::sendGiftSuccess.add(listener, [&sent] { sent = true; });
    GiftsManager::sendGiftFail.add(listener, [&sent] { sent = false; });
    GiftsManager::sendGift(GiftsManager::getGiftById(giftId), recipient, "gift_shop_gifts", "friend");
    waitUntil("the end of the send", [&] { return sent.has_value(); });
    return *sent;
}

void Game::poll() {
    runFrames(SETTLING_FRAMES);
    GiftsManager::getFacebookRequests();
    runFrames(SETTLING_FRAMES);
}

Ptr<PendingGiftsBundle> Game::bundleFrom(const std::string& facebookId) {
    return firstWhere(GiftsManager::pendingGiftsBundles,
                      [&](const auto& bundle) { return bundle->friendModel->fb_id == facebookId; });
}

bool Game::openBundleFrom(const std::string& facebookId) {
    const auto bundle = bundleFrom(facebookId);
    require(bundle != nullptr, "No bundle from " + facebookId);
    const auto listener = make<Object>();
    std::optional<bool> completed;
    // An opening that ends with a null bundle counts as not completed, the same as an error.
    GiftsManager::openingBundleEnd.add(listener, [&completed](const auto& opened) { completed = opened != nullptr; });
    GiftsManager::openingBundleError.add(listener, [&completed] { completed = false; });
    GiftsManager::openGifts(bundle);
    waitUntil("the end of the opening", [&] { return completed.has_value(); });
    WondersManager::resume();  // As the overlay does when it leaves.
    return *completed;
}

Ptr<WonderModel> Game::waitForWonder() {
    waitUntil(
        "a wonder", [this] { return shell.wonder != nullptr; }, 2min);
    return shell.wonder;
}

void Game::claimGoal() {
    require(GoalsManager::remainingCount() == 0, "The goal is not complete");
    if (GoalsManager::currentGoal->rewardType == GoalModel::REWARD_TYPE_LUCK) {
        // The reward is paid while `currentGoal` is still the finished goal, so this comes before
        // the claim. Any reward type other than luck gives a free upgrade.
        ProfileManager::addLuck(GoalsManager::currentGoal->reward);
    } else {
        UpgradesManager::addFreeUpgradeFromGoal();
    }
    GoalsManager::setCurrentGoalAsClaimed();
}

void Game::waitUntil(const std::string& what, const std::function<bool()>& condition, Millis limit) {
    require(runUntil(condition, limit), "Waited in vain for " + what);
}

}  // namespace test
