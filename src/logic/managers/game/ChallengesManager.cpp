/*
 * Takes received challenges from the queue to their result. Opening a gift stacks its transaction,
 * getNextChallenge makes the oldest one current, and setChallengeAsWon or setChallengeAsLost
 * changes the luck, tracks the current transaction and saves. The wonders used for play are built
 * once from the configuration and attached to a challenge when it is stacked, so init must come
 * before that.
 */
#include "logic/managers/game/ChallengesManager.h"

#include <deque>

#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/Lists.h"

namespace logic {

namespace {

constexpr auto FOLDER = "challenges";

std::deque<Ptr<CollectibleTransactionModel>> pendingChallengeTransactions;
// The transaction being played. It is set when a challenge is taken and cleared by its result or
// by the next start().
Ptr<CollectibleTransactionModel> currentTransaction;

void buildWonders(Json::array_t& rows) {
    // The sort is stable, so wonders with the same minimum level keep the order of the
    // configuration.
    std::ranges::stable_sort(rows, {}, [](const Json& row) { return toInt(member(row, "level_min")); });
    for (const Json& row : rows) {
        const auto regular = make<WonderModel>(row, FOLDER);
        // Rows that are not for challenges are dropped together with their variations.
        if (!regular->isChallenge) continue;
        ChallengesManager::wonders.push_back(regular);
        VariationsManager::createVariationsFor(regular, row, {}, ChallengesManager::wonders, FOLDER);
    }
}

Ptr<ChallengeModel> challengeOf(const CollectibleTransactionModel& transaction) {
    // Null when the collectible is not a challenge. The callers here use the result unchecked, so
    // only challenge transactions may be queued.
    return std::dynamic_pointer_cast<ChallengeModel>(transaction.collectible);
}

// Logging in again builds the friends anew, and a win must go to the history that is saved.
Ptr<FriendModel> senderOf(const CollectibleTransactionModel& transaction) {
    const auto sender = FriendsManager::getFriendByFacebookId(transaction.sender->fb_id);
    // A sender who is not among the friends now is taken from the transaction itself, and is null
    // if that is no FriendModel.
    return sender ? sender : std::dynamic_pointer_cast<FriendModel>(transaction.sender);
}

void endChallenge(bool won) {
    // The exchange leaves nothing current, so a second call tracks no second result. The save is
    // made either way.
    if (const auto transaction = std::exchange(currentTransaction, nullptr))
        TrackingManager::challengeResult(*transaction, won);
    SaveManager::save();
}

}  // namespace

void ChallengesManager::init(Json& data) {
    // A later call with wonders already built leaves them alone, so challenges keep pointing to
    // the same models.
    if (wonders.empty() && member(data, "list").is_array()) buildWonders(data["list"].get_ref<Json::array_t&>());
    GiftsManager::openingBundleStart.add(WondersManager::pause);
}

void ChallengesManager::start() {
    // A challenge left unfinished in an earlier session is dropped without a result.
    currentTransaction = nullptr;
    std::erase_if(pendingChallengeTransactions, [](const auto& transaction) {
        return transaction->recipient->kiv_id != ProfileManager::meModel->kiv_id;
    });
}

Ptr<WonderModel> ChallengesManager::getWonderModelById(const std::string& id) {
    return firstWhere(wonders, [&](const auto& wonder) { return wonder->id() == id; });
}

void ChallengesManager::stackChallengeTransaction(const Ptr<CollectibleTransactionModel>& transaction) {
    const auto challenge = challengeOf(*transaction);
    // Looked up only once for each model; it stays null when no wonder has the challenge's id.
    if (!challenge->wonderModel) challenge->wonderModel = getWonderModelById(challenge->id());
    pendingChallengeTransactions.push_back(transaction);
}

void ChallengesManager::initChallengesSequence() {
    wonChallenges.clear();
}

Ptr<ChallengeModel> ChallengesManager::getNextChallenge() {
    // Outside a session the queue is left untouched, so nothing is lost by asking.
    if (!GameManager::initiated || pendingChallengeTransactions.empty()) return nullptr;
    currentTransaction = pendingChallengeTransactions.front();
    pendingChallengeTransactions.pop_front();
    TrackingManager::challengeOpened(*currentTransaction);

    // The queue can hold the same challenge from two friends, and the model has room for one.
    const auto challenge = challengeOf(*currentTransaction);
    challenge->sender = senderOf(*currentTransaction);
    return challenge;
}

bool ChallengesManager::isLastPendingChallenges() {
    return pendingChallengeTransactions.empty();
}

void ChallengesManager::setChallengeAsWon(Ptr<ChallengeModel> challenge) {
    if (!GameManager::initiated) return;
    // A win adds what a loss takes away: with a reward of 30, the luck changes by +30 or -30.
    ProfileManager::addLuck(challenge->rewardLuck());
    wonChallenges.push_back(challenge);
    // Checked before the history entry below, so that a first win still counts as new and reaches
    // the badge.
    if (challenge->receivedEver() == 0) GiftsManager::addCollectibleToBadge(challenge);
    // The sender was set when the challenge was taken, and may be null.
    if (challenge->sender) challenge->sender->addGiftReceivedToHistory(*challenge);
    endChallenge(true);
}

void ChallengesManager::setChallengeAsLost(Ptr<ChallengeModel> challenge) {
    if (!GameManager::initiated) return;
    ProfileManager::addLuck(-challenge->rewardLuck());
    endChallenge(false);
}

}  // namespace logic
