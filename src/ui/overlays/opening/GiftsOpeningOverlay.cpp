/*
 * Runs an opening from the request to the fade-out as a chain of callbacks. init asks GiftsManager
 * for the bundle and waits behind a spinner; onOpened then leads items to the recap and challenges
 * through introduceChallenges, playChallenge and onChallengeEnded. playNextChallenge repeats the
 * last two until the queue is empty, then recaps what was won. The member challenge carries the
 * current one between these steps. Failures and the normal end both lead to close, whose closing
 * flag stops steps that a timer or signal still brings.
 */
#include "ui/overlays/opening/GiftsOpeningOverlay.h"

#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Seconds.h"
#include "ui/ViewController.h"
#include "ui/graphics/LoadingAnimation.h"
#include "ui/overlays/opening/ChallengeInstructionsView.h"
#include "ui/overlays/opening/ChallengeLostView.h"
#include "ui/overlays/opening/GiftsOpeningRecapView.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

using PendingGifts = std::vector<Ptr<PendingGiftModel>>;

constexpr double FADE_TIME = 0.3;

bool holdsItems(const PendingGiftsBundle& bundle) {
    return bundle.bundleType == PendingGiftsBundle::BUNDLE_TYPE_ITEMS;
}

void repairZorod() {
    GiftsOpeningOverlay::displayZorodRepairOnRecapClose = false;
    FriendBotsManager::repairZorod();
}

// A challenge left in the queue by an earlier, failed opening may be won without being in this bundle.
PendingGifts wonGiftsOf(const PendingGiftsBundle& bundle) {
    // The result follows the order of the wins, not that of the bundle.
    PendingGifts won;
    for (const auto& challenge : ChallengesManager::wonChallenges) {
        const auto gift = firstWhere(bundle.gifts, [&](const auto& pending) { return pending->id == challenge->id(); });
        if (gift) won.push_back(gift);
    }
    return won;
}

// Gifts with ids 7, 7 and 9 give two groups, with counts 2 and 1. The first copy decides isNew for
// its group, and a gift that getGiftById does not find is left out.
std::vector<RecapGroup> groupById(const PendingGifts& gifts) {
    std::vector<RecapGroup> groups;
    for (const auto& pending : gifts) {
        const auto gift = GiftsManager::getGiftById(pending->id);
        if (const auto group = std::ranges::find(groups, gift, &RecapGroup::gift); group != groups.end()) {
            ++group->count;
        } else if (gift) {
            groups.push_back({.gift = gift, .count = 1, .isNew = pending->isNew});
        }
    }
    return groups;
}

}  // namespace

// The base is built before the members, so holdsItems still reads the parameter before it is moved
// from.
GiftsOpeningOverlay::GiftsOpeningOverlay(Ptr<PendingGiftsBundle> bundle, bool fromDebugView)
    : OverlayView(holdsItems(*bundle) ? 0x2D686D : 0x9C4C3F, holdsItems(*bundle) ? 0x455588 : 0x5E143E),
      bundle(std::move(bundle)),
      fromDebugView(fromDebugView) {}

void GiftsOpeningOverlay::init() {
    if (fromDebugView) return onOpened(bundle);

    spinner = add<LoadingAnimation>();
    spinner->setPosition(sW() / 2, sH() / 2);
    // Listen before asking, so that an answer given during the call itself is not missed.
    GiftsManager::openingBundleError.add(this, &GiftsOpeningOverlay::close);
    GiftsManager::openingBundleEnd.add(this, &GiftsOpeningOverlay::onOpened);
    GiftsManager::openGifts(bundle);
}

void GiftsOpeningOverlay::onOpened(const Ptr<PendingGiftsBundle>& opened) {
    // This comes before the check for failure, so the repair also follows an opening that brought
    // nothing.
    if (displayZorodRepairOnRecapClose) removedFromStage.addOnce(repairZorod);
    stopWaiting();
    // The argument only tells success from failure; the steps below work on the member bundle.
    if (!opened) {
        close();
    } else if (holdsItems(*bundle)) {
        showRecap(bundle->gifts, false);
    } else {
        introduceChallenges();
    }
}

void GiftsOpeningOverlay::stopWaiting() {
    // The signal belongs to the manager and outlives this overlay's wait, so a later bundle's end
    // must not start the steps again.
    GiftsManager::openingBundleEnd.removeAll(this);
    removeChild(std::exchange(spinner, nullptr), true);
}

template <class View>
void GiftsOpeningOverlay::showInterlude(const Ptr<View>& view, void (GiftsOpeningOverlay::*nextStep)()) {
    // The handler is stored in the view's own signal, so it holds a plain pointer and not a Ptr to
    // that view.
    addChild(view)->end.addOnce(this, [this, shown = view.get(), nextStep] {
        shown->removeFromParent(true);
        (this->*nextStep)();
    });
}

void GiftsOpeningOverlay::introduceChallenges() {
    ChallengesManager::initChallengesSequence();
    challenge = ChallengesManager::getNextChallenge();
    if (!challenge) return close();
    showInterlude(make<ChallengeInstructionsView>(challenge, bundle->friendModel), &GiftsOpeningOverlay::playChallenge);
    SfxManager::play("CHALLENGE_OPEN");
}

void GiftsOpeningOverlay::playChallenge() {
    // A forced logout may have come while the challenges were introduced.
    if (closing || !GameManager::initiated) return close();
    ViewController::startWonder(challenge->wonderModel, ChallengesManager::isLastPendingChallenges())
        ->addOnce(this, &GiftsOpeningOverlay::onChallengeEnded);
}

void GiftsOpeningOverlay::onChallengeEnded(bool caught) {
    if (caught) {
        ChallengesManager::setChallengeAsWon(challenge);
        // The overlay may begin to close during this delay, which is why playNextChallenge looks
        // at closing first.
        loop().after(1100ms, {this, &GiftsOpeningOverlay::playNextChallenge});
    } else {
        ChallengesManager::setChallengeAsLost(challenge);
        showInterlude(make<ChallengeLostView>(challenge), &GiftsOpeningOverlay::playNextChallenge);
    }
}

void GiftsOpeningOverlay::playNextChallenge() {
    if (closing) return;
    challenge = ChallengesManager::getNextChallenge();
    // If no challenge of this bundle was won, showRecap gets an empty list and closes the overlay.
    challenge ? playChallenge() : showRecap(wonGiftsOf(*bundle), true);
}

void GiftsOpeningOverlay::showRecap(const PendingGifts& gifts, bool areChallenges) {
    const auto groups = groupById(gifts);
    if (groups.empty()) return close();
    recap = add<GiftsOpeningRecapView>(bundle->friendModel, groups, areChallenges);
    recap->event("close").add(this, &GiftsOpeningOverlay::close);
}

void GiftsOpeningOverlay::close() {
    // Only the first call does the work. A second one would start another fade and another
    // removal.
    if (std::exchange(closing, true)) return;
    setTouchable(false);
    stopWaiting();
    fadeOut(*bg, FADE_TIME);
    // The recap says how long its cards need, and the overlay stays until then: six cards take 0.3
    // + 6 * 0.03 = 0.48 seconds. Without a recap, only the background's fade is waited for.
    loop().after(toMillis(recap ? recap->close() : FADE_TIME), {this, [this] { removeFromParent(true); }});
}

}  // namespace ui
