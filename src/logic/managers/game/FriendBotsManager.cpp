/*
 * Holds the bots, offers their gifts and tracks the wear of one of them, zorod, as the player's
 * level rises. init loads the bots and must come first, since the other functions use zorodModel()
 * without a null check. While a game is active, a timer checks each second for a due gift. Levels
 * gained since the last repair take zorod to breaking and then to broken, when its bundles are no
 * longer offered.
 */
#include "logic/managers/game/FriendBotsManager.h"

#include "logic/assets/Embeds.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Files.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

constexpr int LEVELS_TO_BREAKING = 4;
constexpr int LEVELS_TO_BROKEN = 5;

std::vector<Ptr<FriendBotModel>> bots;
Timer updateTimer(1s);

void offerDueGifts() {
    const auto zorod = FriendBotsManager::zorodModel();
    // Runs even while zorod is broken; only the offer below is held back.
    zorod->updatePassiveGifts();
    const auto bundle = zorod->getPendingBundle();
    if (bundle && !zorod->isBroken) GiftsManager::setBundle(bundle);
}

int64_t levelsSinceRepair() {
    const int64_t level = ProfileManager::levelInt();
    // With repairLevel 8, level 12 gives 4, which is breaking, and level 13 gives 5, which is
    // broken. Level 0 gives 0, where the subtraction would give -8.
    return level == 0 ? 0 : level - FriendBotsManager::zorodModel()->repairLevel;
}

void announceState(bool breaking, bool broken) {
    // Both flags are written before the signal, so listeners see a consistent state.
    FriendBotsManager::zorodModel()->isBreaking = breaking;
    FriendBotsManager::zorodModel()->isBroken = broken;
    FriendBotsManager::zorodStateChange.dispatch();
}

}  // namespace

void FriendBotsManager::init() {
    const Json data = files::readEmbeddedJson(Embeds::BotsJSON);
    bots.clear();
    updateTimer.tick.add(offerDueGifts);
    for (const Json& record : asArray(member(data, "bots"))) {
        // When two records share an id, the first one wins, so a lookup by id has one answer.
        if (!getFriendBotByFacebookId(toText(member(record, "id")))) bots.push_back(make<FriendBotModel>(record));
    }
}

void FriendBotsManager::initZorod() {
    // Each gift is given only while its count is zero, so a later login does not repeat it.
    // GiftsManager::items must be filled by then, as both gifts take its first element.
    if (zorodModel()->sent() == 0) sendInitialGift();
    if (zorodModel()->received() == 0) receiveInitialGift();
    FriendsManager::updateZindyFriends();
}

void FriendBotsManager::sendInitialGift() {
    zorodModel()->addGiftSent(*GiftsManager::items.front());
}

void FriendBotsManager::receiveInitialGift() {
    const auto item = GiftsManager::items.front();
    zorodModel()->addGiftReceived(*item, 1, FriendBotModel::WELCOME_FLOW_ID);
    // Asked before the history entry is added, while the item can still count as never received.
    if (item->receivedEver() == 0) GiftsManager::addCollectibleToBadge(item);
    zorodModel()->addGiftReceivedToHistory(*item);
    ProfileManager::updateLps();
}

void FriendBotsManager::activate() {
    // Before the game is initiated the timer stays stopped, and a later call is needed to start
    // it.
    if (GameManager::initiated) updateTimer.start();
}

void FriendBotsManager::deactivate() {
    updateTimer.stop();
    for (const auto& bot : bots) bot->deactivate();
}

void FriendBotsManager::reset() {
    // The timer stops first, so no gift is offered from bots that are being reset.
    deactivate();
    for (const auto& bot : bots) bot->reset();
}

Ptr<FriendBotModel> FriendBotsManager::zorodModel() {
    return getFriendBotByFacebookId(FriendBotModel::ZOROD_ID);
}

std::vector<Ptr<FriendBotModel>> FriendBotsManager::getFriendBots() {
    return bots;
}

Ptr<FriendBotModel> FriendBotsManager::getFriendBotByFacebookId(const std::string& facebookId) {
    return firstWhere(bots, [&](const auto& bot) { return bot->fb_id == facebookId; });
}

void FriendBotsManager::checkZorodBreakingState() {
    // Only a difference of exactly 4 starts the breaking state. A player who passes from 3 to 5
    // goes straight to broken.
    if (!zorodModel()->isBreaking && levelsSinceRepair() == LEVELS_TO_BREAKING) announceState(true, false);
}

void FriendBotsManager::checkZorodBrokenState() {
    // At least 5, so skipping levels still breaks zorod. One that is already broken stays so at
    // any level, and its state is announced again.
    if (zorodModel()->isBroken || levelsSinceRepair() >= LEVELS_TO_BROKEN) announceState(false, true);
}

void FriendBotsManager::repairZorod() {
    // With nothing to repair, neither the model nor the listeners are touched.
    if (!zorodModel()->isBreaking && !zorodModel()->isBroken) return;
    zorodModel()->repair();
    zorodStateChange.dispatch();
}

}  // namespace logic
