/*
 * Runs the opening of a bundle from the tap to the signal that ends it. A bot's bundle is credited
 * at once. A friend's goes out as batches of request deletions, and each answer credits the gifts
 * whose deletion it confirms. The opening completes when the last batch is answered, or ends early
 * when a batch is refused or fails. Shared by all openings are the current one, the credited
 * request ids and the logout count, by which an answer tells whether it is on time, late or from
 * before a logout.
 */
#include "logic/managers/game/BundleOpening.h"

#include <set>

#include "logic/Shell.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/GiftPoll.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/Lists.h"

namespace logic {

namespace {

constexpr auto OPEN_ERROR = "gift_opened_error";
constexpr int REQUEST_DELETED = 200;

// The opening still in progress, or null. An opening that is no longer held here may still receive
// answers, and then credits quietly without signalling an end.
Ptr<BundleOpening> current;
// Grows over a whole login, not one opening, so a gift that a poll brings again under the same
// request id is not credited twice.
std::set<std::string> creditedRequests;
int logouts = 0;

void reportError(const std::string& error) {
    Logger::error("Gifts opening error: " + error);
    TrackingManager::trackError(OPEN_ERROR, "", "error: " + error);
}

// The points are recounted before the save, so that the save includes them.
void recountAndSave() {
    ProfileManager::updateLps();
    SaveManager::save();
    GiftsManager::pendingGiftsChange.dispatch();
}

}  // namespace

BundleOpening::BundleOpening(Ptr<PendingGiftsBundle> bundle) : bundle(bundle), gifts(bundle->gifts), epoch(logouts) {}

bool BundleOpening::wasCredited(const std::string& requestId) {
    return creditedRequests.contains(requestId);
}

// Raising the count makes every answer under way stale. The ids can then be cleared, since no old
// answer will credit anything. The end is signalled only if an opening was in progress.
void BundleOpening::abandonAll() {
    ++logouts;
    creditedRequests.clear();
    if (std::exchange(current, nullptr)) GiftsManager::openingBundleEnd.dispatch(nullptr);
}

void BundleOpening::start() {
    // Set before any path can finish, because end() clears it and isCurrent() compares with it.
    current = shared(this);
    if (bundle->isFromBot()) return openBotBundle();
    if (gifts.empty()) return complete();

    std::vector<Gifts> batches;
    for (const auto& gift : gifts) {
        // A new batch starts when there is none yet or the last is full: with a limit of 20, 45
        // gifts make batches of 20, 20 and 5.
        if (batches.empty() || batches.back().size() == FacebookManager::BATCH_MAX_SIZE) batches.emplace_back();
        batches.back().push_back(gift);
    }
    // The full count is set before the first request goes out. Counted while sending, an early
    // answer could bring it to zero and complete the opening too soon.
    unansweredBatches = batches.size();
    GiftPoll::discardAnswerInFlight();
    for (const Gifts& batch : batches) deleteRequests(batch);
}

void BundleOpening::openBotBundle() {
    const SaveManager::Hold untilAllAreCredited;
    for (const auto& gift : gifts) credit(gift);
    // The cast is unchecked and holds only because start() comes here for bot bundles alone.
    static_cast<FriendBotModel&>(*bundle->friendModel).setGiftsAsOpened(*bundle);
    // The bot may have replaced this bundle by a larger one since the tap. It offers what is left again.
    std::erase_if(GiftsManager::pendingGiftsBundles,
                  [this](const auto& pending) { return pending->friendModel == bundle->friendModel; });
    complete();
}

void BundleOpening::deleteRequests(const Gifts& batch) {
    std::vector<std::string> requestIds;
    for (const auto& gift : batch) requestIds.push_back(gift->fbRequestId);
    // The handler holds the opening through self, so it stays alive until its answers have come,
    // even when current has moved on.
    FacebookManager::deleteRequests(requestIds)
        .onResult(unowned, [self = shared(this), batch](const Either<Json>& result) {
            // The player has logged out since, so nothing may be credited, counted or shown.
            if (self->epoch != logouts) return;
            --self->unansweredBatches;
            const Json& answer = result.getRight();
            if (result.isLeft()) {
                self->onBatchFailed(result.getLeft());
            } else if (!truthy(answer) || truthy(member(answer, "error"))) {
                // An empty answer and one with an error field both refuse the batch as a whole.
                self->onBatchRefused(answer);
            } else {
                self->onBatchAnswered(batch, answer);
            }
        });
}

void BundleOpening::onBatchAnswered(const Gifts& batch, const Json& answer) {
    const SaveManager::Hold untilAllAreCredited;
    // Entries are matched to gifts by position, so a batch must keep the order in which its ids
    // were sent.
    for (size_t index = 0; index < batch.size(); ++index) settle(batch[index], element(answer, index));
    if (!isCurrent()) {
        // The opening ended earlier, say because batch 2 of 3 was refused before batch 3 answered.
        // The gifts just credited must still leave the pending bundles and be saved.
        withdrawCreditedGifts();
        recountAndSave();
    } else if (unansweredBatches == 0) {
        complete();
    }
}

void BundleOpening::onBatchRefused(const Json& answer) {
    if (GiftsManager::handleInvalidFacebookToken(answer, "while opening gifts")) return;
    reportError(truthy(answer) ? toText(member(answer, "error")) : "no result");
    // A refusal that comes late is reported, but shows no toaster and ends nothing.
    if (!isCurrent()) return;
    Shell::get().showToaster(L("toast_sending_error"));
    withdrawCreditedGifts();
    end(nullptr);
}

void BundleOpening::onBatchFailed(const Error& error) {
    reportError(error.text());
    if (!isCurrent()) return;
    // Cleared at once, so that batches still under way are handled as late ones.
    current = nullptr;
    Shell::get().showToaster(L("toast_opening_error"));
    if (!credited.empty()) {
        withdrawCreditedGifts();
        recountAndSave();
    }
    // A failure is announced by this signal alone; openingBundleEnd is not dispatched.
    GiftsManager::openingBundleError.dispatch();
}

void BundleOpening::settle(const Ptr<PendingGiftModel>& gift, const Json& entry) {
    if (toInt(member(entry, "code")) == REQUEST_DELETED) return credit(gift);
    // If its request is still there, the next poll brings the gift back.
    TrackingManager::trackError(OPEN_ERROR, gift->flowId,
                                "request failed to be deleted" + (entry.is_null() ? "" : stringify(entry)));
}

void BundleOpening::credit(const Ptr<PendingGiftModel>& pending) {
    const auto gift = GiftsManager::getGiftById(pending->id);
    // The unknown gift is tested first, so its request id is not recorded as credited. For a known
    // gift, insert reports false if the id was there already.
    if (!gift || !creditedRequests.insert(pending->fbRequestId).second) return;
    credited.push_back(pending);

    const auto& sender = pending->sender;
    // Must precede addGiftReceived, as it asks whether the sender had given nothing until now.
    if (FriendBotsManager::zorodModel()->isBroken && sender->received() == 0) Shell::get().repairZorodOnRecapClose();
    sender->addGiftReceived(*gift, pending->giftReceivedIndex, pending->flowId);
    // Read before the gift enters the sender's history below, since it asks whether the gift was
    // ever received.
    pending->isNew = gift->receivedEver() == 0;

    const auto transaction = make<CollectibleTransactionModel>(gift, pending->flowId, "home", sender->fb_id, sender,
                                                               ProfileManager::meModel);
    // A challenge is only queued here. Its badge and history entry wait until it is won.
    if (const auto challenge = std::dynamic_pointer_cast<ChallengeModel>(gift)) {
        challenge->sender = sender;
        ChallengesManager::stackChallengeTransaction(transaction);
        return;
    }
    if (pending->isNew) GiftsManager::addCollectibleToBadge(gift);
    sender->addGiftReceivedToHistory(*gift);
    TrackingManager::giftItemOpened(*transaction);
}

bool BundleOpening::isCurrent() const {
    return current.get() == this;
}

void BundleOpening::complete() {
    // The bundle handed to the listeners holds just the credited gifts, in their original order.
    // With 5 gifts and 1 failed deletion it has 4, and the goals advance by 4.
    bundle->gifts = filtered(gifts, [this](const auto& gift) { return listed(credited, gift); });
    const auto count = static_cast<double>(credited.size());
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_RECEIVE_GIFT, count);
    if (bundle->bundleType == PendingGiftsBundle::BUNDLE_TYPE_CHALLENGES) {
        GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_RECEIVE_CHALLENGE, count);
    }
    std::erase(GiftsManager::pendingGiftsBundles, bundle);
    end(bundle);
}

// After an opening that did not complete, only what is still to be opened stays pending.
void BundleOpening::withdrawCreditedGifts() {
    for (const auto& pending : GiftsManager::pendingGiftsBundles) {
        std::erase_if(pending->gifts, [](const auto& gift) { return wasCredited(gift->fbRequestId); });
    }
    // Runs after the gifts are removed, so bundles emptied by that go too.
    std::erase_if(GiftsManager::pendingGiftsBundles, [](const auto& pending) { return pending->gifts.empty(); });
}

void BundleOpening::end(const Ptr<PendingGiftsBundle>& opened) {
    // Cleared before the signal, so that a listener can start the next opening without losing it
    // here.
    current = nullptr;
    bundle->friendModel->setHidden(false);
    recountAndSave();
    GiftsManager::openingBundleEnd.dispatch(opened);
}

}  // namespace logic
