/*
 * Opens and closes a game session by calling the other managers in a fixed order, and holds a few
 * values that outlive a single screen: the sound and music switches, the closed tips and the
 * collection totals. `init` raises the `initiated` flag and adds the phoenixes to both totals;
 * `logout` lowers the flag, clears the totals and the managers' state, and starts the game up
 * again. The gift poll reads that flag to learn whether a session is still running.
 */
#include "logic/managers/game/GameManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/services/LoginService.h"
#include "logic/Shell.h"
#include "logic/managers/OSWidgetManager.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/LuckManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/DeviceUtils.h"
#include "logic/utils/Lists.h"
#include "nativeExtensions/DeviceCapabilities.h"

namespace logic {

namespace {

constexpr auto WONDERS_TIP = "coll_wonders";
// Is stored among the closed tips but does not count as closed, so it can come back.
constexpr auto WONDERS_INTERSTITIAL = "coll_wonders_interstitial";

bool soundSwitch = true;
bool musicSwitch = true;
int collectiblesOwned = 0;
std::vector<std::string> closedTips;

void openRatingPage() {
    nativeExtensions::DeviceCapabilities::instance().redirecToRating(AppConstants::ITUNES_APP_ID(),
                                                                     AppConstants::ANDROID_APP_ID());
}

}  // namespace

void GameManager::init() {
    initiated = true;
    FriendBotsManager::initZorod();
    // The playing list is rebuilt from the friends and bots as they stand now, so Zorod is set up
    // first.
    FriendsManager::updateZindyFriends();
    DailyBoostManager::init();
    FriendBotsManager::activate();
    ProfileManager::updateLps();
    LuckManager::awardAlwaysZindy();
    GiftsManager::getFacebookRequests();
    SmartMatchManager::init();
    ChallengesManager::start();
    OSWidgetManager::init();
    // Adds to what is already there, as does the next line, so running this twice without the
    // clearing in `logout` would count the phoenixes twice.
    totalCollectibles += AppConstants::PHOENIXES_MAX;
    setTotalCollectiblesOwned(collectiblesOwned + ProfileManager::phoenix());
}

void GameManager::logout() {
    // Lowered before anything else: a Facebook login that ends during or after the logout then
    // does not restart the gift poll.
    initiated = false;
    Shell::get().preventNextLevelUpAnimation();
    Shell::get().displayLoading();
    setTotalCollectiblesOwned(0);
    totalCollectibles = 0;

    SaveManager::reset();
    // Must precede the reset below, which empties the friends list and would leave only the bots
    // to clear.
    FriendsManager::resetHistory();
    FriendsManager::reset();
    FriendBotsManager::reset();
    WondersManager::reset();
    VariationsManager::reset();
    GiftsManager::reset();
    LuckManager::reset();
    UpgradesManager::reset();

    Kiv::loginService().logOut();
    Kiv::anes().facebook()->logout();
    FacebookManager::logout();
    ProfileManager::resetProfileAfterLogout();
    // Comes last, when the old player's state and logins are gone.
    StartupManager::initWithConfig(true);
}

void GameManager::reset() {
    // `wondersTipClosedTimestamp` stays as it is. `getWondersTabTipId` also asks whether the tip
    // is closed, so the old time alone does not bring up the invitation.
    closedTips.clear();
    helpPointerShown = false;
}

Ptr<GiftModel> GameManager::createGiftFromMysteriousFriend(int giftIndex) {
    const auto item = GiftsManager::getDefaultItems().at(giftIndex);
    // The giver is the bot Zorod, not `FriendsManager::mysteriousFriend`.
    const auto zorod = FriendBotsManager::zorodModel();
    zorod->addGiftReceived(*item, 0, FriendBotModel::WELCOME_FLOW_ID);
    zorod->addGiftReceivedToHistory(*item);
    return item;
}

int GameManager::totalCollectiblesOwned() {
    return collectiblesOwned;
}

void GameManager::setTotalCollectiblesOwned(int count) {
    // The new count is stored before the signal goes out, so listeners read the new value. Writing
    // the same count again sends nothing.
    if (std::exchange(collectiblesOwned, count) != count) totalCollectiblesOwnedChanged.dispatch();
}

bool GameManager::isTipClosed(const std::string& tipId) {
    return tipId != WONDERS_INTERSTITIAL && listed(closedTips, tipId);
}

void GameManager::setTipAsClosed(const std::string& tipId) {
    closedTips.push_back(tipId);
    // Closing either one restarts the waiting time. After the invitation is closed, the tab goes
    // back to the plain tip until the delay has passed once more.
    if (tipId == WONDERS_TIP || tipId == WONDERS_INTERSTITIAL)
        wondersTipClosedTimestamp = DateTimeUtils::getNowUTCSeconds();
}

std::string GameManager::getWondersTabTipId() {
    // Zero means never closed and must be ruled out, or it would pass for a time long ago. With a
    // closing time of 1,000 and a delay of 500, the invitation is due from 1,501 on, not at 1,500.
    const bool closedLongAgo =
        wondersTipClosedTimestamp != 0 &&
        wondersTipClosedTimestamp < DateTimeUtils::getNowUTCSeconds() - AppConstants::WONDERS_INTERSTITIAL_DELAY;
    return closedLongAgo && isTipClosed(WONDERS_TIP) ? WONDERS_INTERSTITIAL : WONDERS_TIP;
}

const std::vector<std::string>& GameManager::tipsClosed() {
    return closedTips;
}

void GameManager::setTipsClosed(std::vector<std::string> tipIds) {
    closedTips = std::move(tipIds);
}

bool GameManager::soundsOn() {
    return soundSwitch;
}

void GameManager::setSoundsOn(bool on) {
    soundSwitch = on;
}

bool GameManager::musicOn() {
    return musicSwitch;
}

void GameManager::setMusicOn(bool on) {
    musicSwitch = on;
    musicOnOffChange.dispatch();
}

void GameManager::inviteToRateIfNeeded() {
    const bool hasStore = DeviceUtils::isiOS() || DeviceUtils::isAndroid();
    if (!hasStore || inviteToRateShown || ProfileManager::levelInt() < AppConstants::RATE_POPUP_LEVEL_MIN) return;
    Shell::get().showAlert({.title = L("rate_app_popup1"),
                            .message = L("rate_app_popup2"),
                            .leftLabel = L("rate_app_popup4"),
                            .rightLabel = L("rate_app_popup3"),
                            .onRight = openRatingPage});
    // Set when the question is shown, whatever the player answers, and saved at once instead of
    // waiting for a later save.
    inviteToRateShown = true;
    SaveManager::save();
}

}  // namespace logic
