/*
 * Gives the game one place to read and change the local player's `MeModel`, and adds what a change
 * entails: goals are told, the rate is counted again, the phoenix egg is offered. The model's
 * signals are passed on to the manager's own through listeners owned by `forwarding`. `init` makes
 * the model and must come before `initProfile`, which writes into it and needs a logged-in user.
 * The larger resets run through the other managers in a fixed order, with the rate counted last.
 */
#include "logic/managers/game/ProfileManager.h"

#include <cmath>

#include "kivsdk/Kiv.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/services/models/KivProfile.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/LuckManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/Lists.h"
#include "logic/utils/StringUtil.h"

namespace logic {

namespace {

constexpr auto TUTORIAL_MARKER = "tutorialv3Complete.phase1";

bool tutorialDone = false;
// Owns the listeners that pass the model's signals on. Dropping it silences the manager.
Ptr<Object> forwarding;

// `to` is captured by reference, so it has to outlive the listener; the static signals of the
// manager do.
void forward(Signal<>& from, Signal<>& to) {
    from.add(forwarding, [&to] { to.dispatch(); });
}

// The rate depends on the level, so it is counted first and listeners of `levelChange` already
// read the new one.
void onLevelChange(const Ptr<LevelModel>& previous, const Ptr<LevelModel>& reached) {
    ProfileManager::updateLps();
    ProfileManager::levelChange.dispatch(previous, reached);
}

// Runs on each write of xp or progression, so at the last level the egg is requested again and
// again, not just on arrival.
void offerPhoenixEggIfDue() {
    if (ProfileManager::reachedMaxLevel() && ProfileManager::phoenix() < AppConstants::PHOENIXES_MAX) {
        GiftsManager::createPhoenixEgg();
    }
}

}  // namespace

void ProfileManager::init() {
    meModel = make<MeModel>();
    // Replacing the owner also drops the listeners of an earlier `init`, which would otherwise
    // dispatch twice for the boost signal.
    forwarding = make<Object>();
    forward(meModel->xpChange, xpChange);
    forward(meModel->lpsChange, lpsChange);
    forward(meModel->luckChange, luckChange);
    forward(meModel->phoenixChange, phoenixChange);
    // The boost is part of `totalLps` but not of the model's rate, so the model would not report
    // this change.
    forward(DailyBoostManager::dailyBoostFriendsChanged, lpsChange);
    meModel->levelChange.add(forwarding, onLevelChange);
    // The marker's presence counts, not its content.
    tutorialDone = !StorageManager::loadObject(TUTORIAL_MARKER, false).is_null();
}

void ProfileManager::initProfile() {
    const auto profile = Kiv::me()->profile();
    Logger::info("My Kiv ID is: " + profile->id());
    Logger::info("My FB ID is: " + profile->facebookID());
    meModel->kiv_id = profile->id();
    meModel->fb_id = profile->facebookID();
    meModel->firstname = profile->firstName();
    meModel->lastname = profile->lastName();
    // The Graph's address, which serves when the profile has none of its own, comes without a query.
    const std::string picture = profile->pictureURL();
    // Joins the size to whatever query there is: "a?b=1" becomes "a?b=1&size=200", and "a" becomes
    // "a?size=200".
    meModel->picture_url = picture + (picture.find('?') == picture.npos ? "?" : "&") + "size=200";
}

std::string ProfileManager::fb_id() {
    return meModel ? meModel->fb_id : "";
}

std::string ProfileManager::displayName() {
    return meModel ? meModel->displayName() : "unknown";
}

double ProfileManager::luck() {
    return meModel ? meModel->luck() : 0;
}

void ProfileManager::setLuck(double luck) {
    // A stored NaN would stay for good, since whatever `addLuck` adds to it is NaN again.
    if (!meModel || std::isnan(luck)) return;
    meModel->setLuck(luck);
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_EARN_LUCK, luck, false);
}

double ProfileManager::lps() {
    return meModel ? meModel->lps() : 0;
}

// The boost is a share, not a number of percent: a rate of 12 with 0.2 gives 14.4, rounded to 14.
double ProfileManager::totalLps() {
    return roundHalfUp(lps() * (1 + DailyBoostManager::dailyBoostPercentage()));
}

// Items count from their `levelMin` on, so the rate has to be counted again whenever the level or
// the collection changes.
void ProfileManager::updateLps() {
    if (!meModel) return;
    const double rate = sumOf(GiftsManager::getDefaultItems(), [level = levelInt()](const auto& item) {
        return item->levelMin <= level ? item->getLpS() : 0;
    });
    meModel->setLps(rate);
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_EARN_LPS, rate, false);
}

double ProfileManager::xp() {
    return meModel ? meModel->xp() : 0;
}

// The model goes first, because the egg check reads the level that the new xp leads to.
void ProfileManager::setXp(double xp) {
    if (!meModel) return;
    meModel->setXp(xp);
    offerPhoenixEggIfDue();
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_EARN_GP, xp, false);
}

double ProfileManager::xpToNextLevelNumber() {
    return LevelsManager::getXpToNextLevel(xp());
}

std::string ProfileManager::xpToNextLevel() {
    return StringUtil::addCommasToNumber(xpToNextLevelNumber());
}

double ProfileManager::progression() {
    return meModel ? meModel->progression() : 0;
}

void ProfileManager::setProgression(double share) {
    if (!meModel) return;
    meModel->setProgression(share);
    offerPhoenixEggIfDue();
}

Ptr<LevelModel> ProfileManager::level() {
    return meModel ? meModel->level() : nullptr;
}

Ptr<LevelModel> ProfileManager::nextLevel() {
    return LevelsManager::nextLevel();
}

Ptr<LevelModel> ProfileManager::previousLevel() {
    return LevelsManager::previousLevel();
}

int ProfileManager::levelInt() {
    return meModel ? meModel->levelInt() : 0;
}

void ProfileManager::setLevelInt(int number) {
    if (meModel) meModel->setLevelInt(number);
}

// Level numbers count from 1, so the last one equals the count. Without the test for a level, an
// empty table and level 0 would pass as the maximum.
bool ProfileManager::reachedMaxLevel() {
    return level() && levelInt() == LevelsManager::levelsCount();
}

int ProfileManager::phoenix() {
    return meModel ? meModel->phoenix() : 0;
}

void ProfileManager::setPhoenix(int tier) {
    if (meModel) meModel->setPhoenix(tier);
}

// With 50 levels, tier 2 and level 7 give 107.
int ProfileManager::phoenixedLevel() {
    return phoenix() * LevelsManager::levelsCount() + levelInt();
}

double ProfileManager::lastSaveTimestamp() {
    return meModel ? meModel->lastSaveTimestamp : 0;
}

void ProfileManager::setLastSaveTimestamp(double time) {
    if (meModel) meModel->lastSaveTimestamp = time;
}

Json ProfileManager::scheduledWonders() {
    return meModel ? meModel->scheduledWonders : Json::object();
}

void ProfileManager::setScheduledWonders(const Json& map) {
    if (meModel) meModel->scheduledWonders = asObject(map);
}

int ProfileManager::totalGiftsSent() {
    return meModel ? meModel->totalGiftsSent : 0;
}

void ProfileManager::setTotalGiftsSent(int count) {
    if (meModel) meModel->totalGiftsSent = count;
}

int ProfileManager::totalGiftsReceived() {
    return meModel ? meModel->totalGiftsReceived : 0;
}

void ProfileManager::setTotalGiftsReceived(int count) {
    if (meModel) meModel->totalGiftsReceived = count;
}

bool ProfileManager::skipTutorial() {
    return tutorialDone;
}

void ProfileManager::setSkipTutorial(bool skip) {
    // Returns early when nothing changes, which spares a save. Turning the flag off does not
    // remove the marker.
    if (std::exchange(tutorialDone, skip) == skip) return;
    if (skip) StorageManager::storeObject(TUTORIAL_MARKER, {{"done", true}}, false);
    SaveManager::save();
}

void ProfileManager::reset(bool afterLoggedOut) {
    // Has to come before the two writes, so that their signals no longer reach the game. From then
    // on the model's changes stay silent until the next `init`.
    if (afterLoggedOut) forwarding = nullptr;
    setXp(0);
    setLuck(0);
}

// Starts a new life one phoenix tier higher. The hold lives until the method returns and so spans
// all the steps.
void ProfileManager::resetProfileAfterHatching() {
    const SaveManager::Hold untilReborn;
    setPhoenix(phoenix() + 1);
    GameManager::setTotalCollectiblesOwned(GameManager::totalCollectiblesOwned() + 1);
    // Has to be tracked before `reset`, while luck and rate are still those of the old life; the
    // tier is already the new one. The level must not be null here.
    TrackingManager::phoenix(phoenix(), level()->xpMin(), luck(), totalLps());
    reset();
    FriendsManager::resetHistory();
    GameManager::createGiftFromMysteriousFriend(0);
    GiftsManager::reset();
    SaveManager::save();
    // Comes after `GiftsManager::reset`, because the rate is summed from that manager's items.
    updateLps();
}

// Leaves the phoenix tier in the model alone, unlike `hardReset`. The level table is emptied too,
// so `LevelsManager::init` has to run before levels can be found again.
void ProfileManager::resetProfileAfterLogout() {
    reset(true);
    VariationsManager::reset();
    FriendsManager::resetHistory();
    FriendsManager::reset();
    GiftsManager::reset(true);
    LevelsManager::reset();
    LuckManager::reset();
    updateLps();
}

void ProfileManager::hardReset() {
    const SaveManager::Hold untilAllIsReset;
    StorageManager::removeAll();
    // Comes before `reset(true)`, while `phoenixChange` is still passed on.
    setPhoenix(0);
    reset(true);
    FriendsManager::resetHistory(true);
    FriendBotsManager::reset();
    GameManager::reset();
    GiftsManager::reset();
    WondersManager::reset();
    LuckManager::reset();
    GoalsManager::reset();
    LocalNotificationManager::reset();
    setSkipTutorial(false);
    // Clears the free upgrades and the expiry one by one, since `UpgradesManager::reset` would
    // empty the catalogue as well.
    UpgradesManager::setFreeUpgradesIds({});
    UpgradesManager::setAlwaysZindyExpiresOn(0);
    SaveManager::save();
    updateLps();
}

}  // namespace logic
