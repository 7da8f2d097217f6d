// The exchange transactions of `TrackingManager`.
#include <fmt/format.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/services/TrackingService.h"
#include "logic/AppConstants.h"
#include "logic/Shell.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/FlowValues.h"
#include "logic/managers/tracking/GiftFlow.h"
#include "logic/managers/tracking/TrackingEvent.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/managers/tracking/TransactionValues.h"
#include "logic/models/ChallengeModel.h"
#include "logic/models/CollectibleTransactionModel.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/ItemModel.h"
#include "logic/models/LevelModel.h"
#include "logic/models/WonderModel.h"
#include "logic/utils/JSONUtils.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

using Deal = TransactionValues;
using Flow = FlowValues;
using Flows = std::vector<ExchangeFlow>;
using OptionalText = TrackingManager::OptionalText;

// Keeps the number of taps and their luck together, so that a report can take and clear both in
// one exchange.
struct Taps {
    void add(double luckAmount) {
        ++count;
        luck += luckAmount;
    }

    int count = 0;
    double luck = 0;
};

// What has been counted since the last report. A logout resets none of it.
double autoLuckAdded = 0;
// Emptied by trackLuckButton, at a save.
Taps luckButtonTaps;
// Emptied by frenzyModeResult, when a frenzy ends, and not by a save.
Taps frenzyButtonTaps;
// Set by sendGiftOrChallenge and used by levelChanged as the source of a level-up. It keeps this
// starting text until the first gift or challenge is sent.
std::string lastGiftSentFlowId = "no_source";

// What the player pays or uses up. It has no SKU, unlike the flows that gained makes.
ExchangeFlow given(double amount, const char* resource) {
    return {.amount = amount, .resource = resource};
}

// What the player receives, tied to a SKU of the game's store. The amount may be negative: lost
// challenges and phoenixes report their losses this way, as out flows.
ExchangeFlow gained(const std::string& skuId, const OptionalText& skuName, double amount, const char* resource) {
    return {.skuId = skuId, .skuName = skuName, .skuStore = Flow::STORE_NAME, .amount = amount, .resource = resource};
}

ExchangeFlow gained(const Collectible& collectible, double amount, const char* resource) {
    return gained(collectible.id(), collectible.name, amount, resource);
}

// Starts from an explicit array, so that no flows give [] and not null.
Json toJson(const Flows& flows) {
    Json list = Json::array();
    for (const ExchangeFlow& flow : flows) list.push_back(flow.toJson());
    return list;
}

// The common end of all exchange transactions. The player's level and phoenix are read here, at
// the time of the report, so a caller that reports before or after a change decides which values
// are sent. Logging and sending have separate switches.
void trackExchangeTransaction(const ExchangeTransaction& transaction, const Flows& ins, const Flows& outs) {
    const Json data = {{"userLevel", ProfileManager::levelInt()}, {"phoenixLevel", ProfileManager::phoenix()}};
    if (AppConstants::LOG_TRACKING_ENABLED()) {
        const ExchangeEvent event(transaction.toJson(), toJson(ins), toJson(outs), data);
        Logger::info("[TrackingManager.trackExchangeTransaction]");
        Logger::info(JSONUtils::stringifyTrimmed(event.properties));
    }
    if (AppConstants::TRACKING_ENABLED()) Kiv::tracking().events().exchangeTransaction(transaction, ins, outs, data);
}

// The bot is recognised by identity: it must be the very object that FriendBotsManager holds, not
// a copy with the same id. A null player is no bot.
bool isBot(const Ptr<PlayerModel>& player) {
    return player && player == FriendBotsManager::zorodModel();
}

std::string facebookIdOf(const Ptr<PlayerModel>& player) {
    return player ? player->fb_id : "";
}

// Reports something that reached the player through a gift or challenge. Nothing is paid, so the
// in flows are empty. The player is the recipient here, and the flow id is the one stored in the
// transaction, which lets this event be joined to the sender's.
void trackReceived(const CollectibleTransactionModel& gift, const char* name, const char* type, double amount,
                   const char* resource) {
    trackExchangeTransaction({name, type, Deal::LOCATION_HOME, gift.source}, {},
                             {GiftFlow(gained(*gift.collectible, amount, resource), gift.flowId,
                                       facebookIdOf(gift.sender), ProfileManager::fb_id())});
}

// Wonders cost nothing either, but belong to no sender, so a plain flow without a flow id is
// enough.
void trackWonder(const WonderModel& wonder, const char* name, const std::string& source, double amount,
                 const char* resource) {
    trackExchangeTransaction({name, Deal::TYPE_WONDER, TrackingManager::getCurrentScreenLocation(), source}, {},
                             {gained(wonder, amount, resource)});
}

}  // namespace

void TrackingManager::sendGiftOrChallenge(const CollectibleTransactionModel& transaction) {
    // Kept before the gift points are added, so that a level-up caused by them names this gift as
    // its source.
    lastGiftSentFlowId = transaction.flowId;
    // The collectible must be a GiftModel; a cast of a reference throws std::bad_cast otherwise.
    // The pointer cast below gives null for an ordinary gift instead, which is how challenges are
    // told apart.
    const auto& gift = dynamic_cast<const GiftModel&>(*transaction.collectible);
    const bool isChallenge = dynamic_cast<const ChallengeModel*>(&gift);
    const char* toFriend = isChallenge ? Deal::NAME_CHALLENGE_SENT : Deal::NAME_GIFT_SENT;
    const char* toBot = isChallenge ? Deal::NAME_CHALLENGE_SENT_BOT : Deal::NAME_GIFT_SENT_BOT;
    // Luck goes in and XP comes out. The player is the sender here, the reverse of trackReceived.
    trackExchangeTransaction(
        {isBot(transaction.recipient) ? toBot : toFriend, isChallenge ? Deal::TYPE_CHALLENGE : Deal::TYPE_GIFT,
         transaction.location, transaction.source},
        {given(gift.costSender(), Flow::RESOURCE_LUCK)},
        {GiftFlow(gained(gift, gift.rewardSender, Flow::RESOURCE_XP), transaction.flowId, ProfileManager::fb_id(),
                  facebookIdOf(transaction.recipient))});
}

// The collectible must be an ItemModel, whose reward is a production rate and not an amount of
// luck.
void TrackingManager::giftItemOpened(const CollectibleTransactionModel& transaction) {
    trackReceived(transaction, isBot(transaction.sender) ? Deal::NAME_GIFT_OPENED_BOT : Deal::NAME_GIFT_OPENED,
                  Deal::TYPE_GIFT, dynamic_cast<const ItemModel&>(*transaction.collectible).rewardLps,
                  Flow::RESOURCE_LPS);
}

// Counts one challenge received. The luck at stake is reported only by challengeResult, once the
// outcome is known.
void TrackingManager::challengeOpened(const CollectibleTransactionModel& transaction) {
    trackReceived(transaction,
                  isBot(transaction.sender) ? Deal::NAME_CHALLENGE_OPENED_BOT : Deal::NAME_CHALLENGE_OPENED,
                  Deal::TYPE_CHALLENGE, 1, Flow::RESOURCE_CHALLENGES);
}

void TrackingManager::challengeResult(const CollectibleTransactionModel& transaction, bool won) {
    // Worked out from the player's rate at this moment, so call this before anything changes that
    // rate. With a stake of 500, a win reports 500 and a loss -500.
    const double stake = dynamic_cast<const ChallengeModel&>(*transaction.collectible).rewardLuck();
    trackReceived(transaction, won ? Deal::NAME_CHALLENGE_WON : Deal::NAME_CHALLENGE_LOST, Deal::TYPE_CHALLENGE,
                  won ? stake : -stake, Flow::RESOURCE_LUCK);
}

void TrackingManager::wonderDisplayed(const WonderModel& wonder, const std::string& source) {
    trackWonder(wonder, Deal::NAME_WONDER_DISPLAYED, source, 1, Flow::RESOURCE_WONDERS);
}

void TrackingManager::wonderSuccess(const WonderModel& wonder, const std::string& source) {
    trackWonder(wonder, Deal::NAME_WONDER_WON, source, wonder.catchedReward(), Flow::RESOURCE_LUCK);
}

// Runs on each level change that ProfileManager announces. Arriving at the first level is no
// level-up and is left out.
void TrackingManager::levelChanged(const Ptr<LevelModel>& previousLevel, const Ptr<LevelModel>& currentLevel) {
    if (currentLevel == LevelsManager::firstLevel()) return;
    // The XP between the two levels' thresholds, not the XP the player holds: going from a minimum
    // of 100 to one of 250 reports 150. Without a previous level it counts from 0.
    const double xp = currentLevel->xpMin() - (previousLevel ? previousLevel->xpMin() : 0);
    trackExchangeTransaction({Deal::NAME_LEVEL_UP, Deal::TYPE_LEVEL_UP, getCurrentScreenLocation(), lastGiftSentFlowId},
                             {given(xp, Flow::RESOURCE_XP)},
                             {gained("level" + std::to_string(ProfileManager::levelInt()), {}, 1, "level")});
}

// Reports what the player gives up, as three negative out flows under one SKU. The earlier values
// are passed in, so the report does not depend on whether the profile was already reset. The
// number fills the {n} of the SKU text.
void TrackingManager::phoenix(int phoenixNumber, double previousXp, double previousLuck, double previousLps) {
    const std::string sku = text::replaceFirst(Flow::SKU_ID_PHOENIX, "{n}", std::to_string(phoenixNumber));
    trackExchangeTransaction(
        {Deal::NAME_CLAIM_PHOENIX, Deal::TYPE_PHOENIX}, {},
        {gained(sku, {}, -previousXp, Flow::RESOURCE_XP), gained(sku, {}, -previousLuck, Flow::RESOURCE_LUCK),
         gained(sku, {}, -previousLps, Flow::RESOURCE_LPS)});
}

void TrackingManager::trackAlwaysZindyAward(double luckAmount) {
    // An award of nothing makes no transaction.
    if (luckAmount <= 0) return;
    trackExchangeTransaction(
        {.name = Deal::NAME_ALWAYS_ZINDY_AWARD, .type = Deal::TYPE_UPGRADE_LUCK, .source = Deal::SOURCE_APP_LOAD}, {},
        {gained(Flow::SKU_ID_ALWAYS_ZINDY, Flow::SKU_NAME_ALWAYS_ZINDY, luckAmount, Flow::RESOURCE_LUCK)});
}

// Only adds up. One transaction per call would flood the analytics, so trackAutoLuck reports the
// sum.
void TrackingManager::onAutoLuckAdded(double luckAmount) {
    autoLuckAdded += luckAmount;
}

void TrackingManager::luckButtonTapped(double luckAmount) {
    luckButtonTaps.add(luckAmount);
}

void TrackingManager::frenzyButtonTapped(double luckAmount) {
    frenzyButtonTaps.add(luckAmount);
}

// Closes a frenzy: takes the taps gathered since the last one and clears them in the same step, so
// none is reported twice. It reports even when there were no taps.
void TrackingManager::frenzyModeResult(double bonusLuck) {
    const Taps taps = std::exchange(frenzyButtonTaps, {});
    Flows outs = {
        gained(Flow::SKU_ID_FRENZY_BUTTON_TAPS, Flow::SKU_NAME_FRENZY_BUTTON_TAPS, taps.luck, Flow::RESOURCE_LUCK)};
    // The bonus is a flow of its own, and is left out when there was none.
    if (bonusLuck > 0)
        outs.push_back(gained(Flow::SKU_ID_FRENZY_BONUS, Flow::SKU_NAME_FRENZY_BONUS, bonusLuck, Flow::RESOURCE_LUCK));
    trackExchangeTransaction(
        {Deal::NAME_FRENZY_MODE, Deal::TYPE_FRENZY_MODE, getCurrentScreenLocation(), Deal::SOURCE_FRENZY_BUTTON},
        {given(taps.count, Flow::RESOURCE_FRENZY_BUTTON_TAPS)}, outs);
}

void TrackingManager::preSave() {
    // Before the session is ready the totals are left alone, not dropped; a later save reports
    // them.
    if (!_startupComplete) return;
    trackAutoLuck();
    trackLuckButton();
}

void TrackingManager::trackAutoLuck() {
    // Read and cleared in one step, so the next save starts from 0.
    const double luck = std::exchange(autoLuckAdded, 0);
    if (luck <= 0) return;
    trackExchangeTransaction({Deal::NAME_AUTO_LUCK, Deal::TYPE_LUCK_PRODUCTION}, {},
                             {gained(Flow::SKU_ID_AUTO_LUCK, Flow::SKU_NAME_AUTO_LUCK, luck, Flow::RESOURCE_LUCK)});
}

void TrackingManager::trackLuckButton() {
    const Taps taps = std::exchange(luckButtonTaps, {});
    // Skipped only when there is neither a tap nor luck; taps that brought no luck are still
    // reported.
    if (taps.count <= 0 && taps.luck <= 0) return;
    trackExchangeTransaction(
        {Deal::NAME_LUCK_BUTTON_CLICKS, Deal::TYPE_LUCK_PRODUCTION, getCurrentScreenLocation(),
         Deal::SOURCE_LUCK_BUTTON},
        {given(taps.count, Flow::RESOURCE_LUCK_BUTTON_TAPS)},
        {gained(Flow::SKU_ID_LUCK_BUTTON_TAPS, Flow::SKU_NAME_LUCK_BUTTON_TAPS, taps.luck, Flow::RESOURCE_LUCK)});
}

// Joins both player ids, the local date and the gift's index with "::". For sender "a" and
// recipient "b" on 5 March, with 3 gifts sent so far and no index given, the id starts
// "a::b::2-5-" and ends "::4".
std::string TrackingManager::createGiftFlowId(const PlayerModel& sender, const PlayerModel& recipient,
                                              uint32_t giftReceivedIndex) {
    const DateTime today = loop().clock().localDate(loop().clock().wallTime());
    // Widened to 64 bits before the 1 is added, so a 32-bit count cannot wrap.
    const int64_t index = giftReceivedIndex != 0 ? int64_t{giftReceivedIndex} : int64_t{recipient.sent()} + 1;
    // The month counts from 0 in the ids that the analytics already hold.
    return fmt::format("{}::{}::{}-{}-{}::{}", sender.kiv_id, recipient.kiv_id, today.month - 1, today.day, today.year,
                       index);
}

// Empty when no screen is shown or when the screen has no entry in the table below.
OptionalText TrackingManager::getCurrentScreenLocation() {
    const auto screenId = Shell::get().currentScreenId();
    return screenId ? getLocationFromScreenId(*screenId) : std::nullopt;
}

OptionalText TrackingManager::getLocationFromScreenId(const std::string& screenId) {
    // A new screen needs an entry here, or its transactions go out without a location.
    constexpr std::pair<std::string_view, const char*> locations[] = {
        {"welcomeScreen", Deal::LOCATION_WELCOME_SCREEN},
        {"loginScreen", Deal::LOCATION_LOGIN},
        {"homeScreen", Deal::LOCATION_HOME},
        {"giftsScreen", Deal::LOCATION_GIFT_SHOP},
        {"friendsScreen", Deal::LOCATION_FRIENDS},
        {"collectionScreen", Deal::LOCATION_COLLECTION},
        {"collectionDetailsScreen", Deal::LOCATION_COLLECTION_DETAILS},
        {"upgradesScreen", Deal::LOCATION_UPGRADES}};
    for (const auto& [id, location] : locations) {
        if (id == screenId) return location;
    }
    // An unknown id is logged but does not stop the caller's report.
    Logger::error("[TrackingManager.getLocationFromScreenId]", "unknown screen id = " + screenId);
    return std::nullopt;
}

}  // namespace logic
