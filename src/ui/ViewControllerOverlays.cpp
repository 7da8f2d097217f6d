// What the view controller puts over the screens.

#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/PendingGiftsBundle.h"
#include "logic/models/WonderModel.h"
#include "platform/core/EventLoop.h"
#include "ui/ViewController.h"
#include "ui/controls/LoadingOverlay.h"
#include "ui/controls/SettingsView.h"
#include "ui/controls/Toaster.h"
#include "ui/overlays/ChatButtonTipOverlay.h"
#include "ui/overlays/DebugView.h"
#include "ui/overlays/FamilyCompleteOverlay.h"
#include "ui/overlays/LevelinUpOverlay.h"
#include "ui/overlays/PhoenixEggOverlayView.h"
#include "ui/overlays/SmartMatchOverlay.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/overlays/upgrades/UpgradeAlwaysZindyOverlay.h"
#include "ui/overlays/upgrades/UpgradeFastForwardOverlay.h"
#include "ui/overlays/upgrades/UpgradeWonderPacksOverlay.h"
#include "ui/overlays/wonders/WondersView.h"
#include "ui/overlays/zorod/ZorodBreakingOverlay.h"
#include "ui/overlays/zorod/ZorodBrokenOverlay.h"
#include "ui/overlays/zorod/ZorodRepairedOverlay.h"
#include "ui/popups/GoalHelpPopup.h"
#include "ui/popups/GrantFriendsListPopup.h"
#include "ui/popups/UnlockSmartMatchInvitePopup.h"
#include "ui/popups/UpgradesInvitePopup.h"

namespace ui {

namespace {

// Long enough for the gift that brought the level to reach its friend on screen.
constexpr Millis LEVEL_UP_DELAY = 3500ms;
constexpr Millis ZOROD_STATE_DELAY = 3000ms;

// Breaking is tested first, so it wins if both flags are set. Neither flag means repaired, which
// holds because this is asked only after a change of state.
Ptr<DisplayObject> makeZorodOverlay(const FriendBotModel& zorod) {
    if (zorod.isBreaking) return make<ZorodBreakingOverlay>();
    if (zorod.isBroken) return make<ZorodBrokenOverlay>();
    return make<ZorodRepairedOverlay>();
}

}  // namespace

void ViewController::onGameSessionReady() {
    // Families left from the session before would otherwise be celebrated in the new one, and
    // their free upgrades granted there.
    newFamilyCompleteToDisplay.clear();
    preventLevelUpAnimation = false;
    // A row of challenges that a logout cut short leaves the layer waiting for the next, which holds up all wonders.
    if (wondersView && !wondersView->visible()) removeChild(wondersView);
}

Ptr<Signal<bool>> ViewController::startWonder(const Ptr<WonderModel>& wonder, bool isLast) {
    ViewController& root = instance();
    // The layer is made once and kept between runs, so its signal is connected here and not at
    // every start, which would answer one removal several times.
    if (!root.wondersView) {
        root.wondersView = make<WondersView>();
        root.wondersView->wonderRemoved.add(&root, &ViewController::onWonderRemoved);
    }
    return root.addChild(root.wondersView)->startWonder(wonder, isLast);
}

void ViewController::onWonderRemoved() {
    // Between the wonders of a run the layer stays up, waiting for the next `startWonder`.
    if (!wondersView->isLast()) return;
    // After a challenge the queued families stay where they are, until a later run or the opening
    // of a friend's gifts brings them out.
    if (!wondersView->wonderModel()->isChallenge) celebrateNextFamily();
    removeChild(wondersView);
}

bool ViewController::wondersViewIsUp() {
    const auto& view = instance().wondersView;
    // The member outlives the removal of the layer, so having a view is not enough: it must also
    // have a parent.
    return view && view->parent();
}

void ViewController::displayOpeningGiftsAnimation(const Ptr<PendingGiftsBundle>& bundle, bool fromDebugView) {
    ViewController& root = instance();
    // An egg has an overlay of its own and returns early, so neither follow-up below is attached.
    if (bundle->isPhoenixEgg()) {
        root.add<PhoenixEggOverlayView>();
        return;
    }
    const auto overlay = make<GiftsOpeningOverlay>(bundle, fromDebugView);
    // What comes next hangs on the overlay leaving the stage. Gifts from a bot lead to the check
    // of Zorod's state, and queued families wait; gifts from anyone else lead to the celebrations.
    if (bundle->isFromBot()) {
        overlay->removedFromStage.addOnce(FriendBotsManager::checkZorodBreakingState);
    } else {
        overlay->removedFromStage.addOnce(&root, &ViewController::celebrateNextFamily);
    }
    root.addChild(overlay);
}

void ViewController::addNewFamilyComplete(const Ptr<Collectible>& regular) {
    instance().newFamilyCompleteToDisplay.push_back(regular);
}

// Works through the queue one overlay at a time, since the removal of one calls this again. With
// two families queued, the first is shown, its closing shows the second, and the closing of that
// finds the queue empty and ends the chain.
void ViewController::celebrateNextFamily() {
    if (newFamilyCompleteToDisplay.empty()) return;
    const auto regular = newFamilyCompleteToDisplay.front();
    // Taken off before the overlay is added, so the next call finds the next family. `regular` is
    // a pointer of its own and stays valid.
    newFamilyCompleteToDisplay.pop_front();
    add<FamilyCompleteOverlay>(regular)->removedFromStage.addOnce(this, &ViewController::celebrateNextFamily);
    // Granted as the celebration goes up, without waiting for it to close.
    UpgradesManager::addFreeUpgradeFromCollectibleType(*regular);
}

void ViewController::displayLevelingUpAnimation(const Ptr<LevelModel>& previousLevel, const Ptr<LevelModel>& newLevel) {
    // Reading the flag also resets it, so it suppresses a single level change. The return comes
    // before touches are blocked, because nothing would unblock them.
    if (std::exchange(preventLevelUpAnimation, false)) return;
    // Captured by value, since the references end with this call and the callback runs much later.
    // It gives touches back before adding the overlay, which could not be tapped otherwise.
    const auto celebrate = [previousLevel, newLevel] {
        Stage::current().setTouchable(true);
        instance().add<LevelinUpOverlay>(previousLevel, newLevel);
    };
    Stage::current().setTouchable(false);
    loop().after(LEVEL_UP_DELAY, {&instance(), celebrate});
}

void ViewController::onZorodStateChange() {
    // The overlay is chosen now and shown three seconds later, so it tells of the state at the
    // time of the signal even if the bot changes again in between.
    const auto overlay = makeZorodOverlay(*FriendBotsManager::zorodModel());
    loop().after(ZOROD_STATE_DELAY, {this, [this, overlay] { addChild(overlay); }});
}

void ViewController::displayUpgradeSuccessOverlay(const Ptr<UpgradeModel>& upgrade) {
    if (upgrade->type == UpgradesManager::FAST_FORWARD) {
        instance().add<UpgradeFastForwardOverlay>(upgrade);
    } else if (upgrade->type == UpgradesManager::ALWAYS_ZINDY) {
        instance().add<UpgradeAlwaysZindyOverlay>(upgrade);
    } else {
        // Any type other than the two above is taken for a wonder pack. The pack is executed when
        // its overlay leaves the stage, so its effects do not start underneath; the callback holds
        // the upgrade until then.
        const auto overlay = instance().add<UpgradeWonderPacksOverlay>(upgrade);
        overlay->removedFromStage.addOnce(unowned, [upgrade] { UpgradesManager::executePack(upgrade); });
    }
}

void ViewController::displaySmartMatchOverlay(const Ptr<GiftModel>& gift) {
    if (SmartMatchManager::isAllowed()) {
        instance().add<SmartMatchOverlay>(gift);
    } else {
        instance().add<UnlockSmartMatchInvitePopup>();
    }
}

void ViewController::displayUpgradesInvitePopup(const std::string& text, int tabId) {
    instance().add<UpgradesInvitePopup>(text, tabId);
}

void ViewController::displayGoalHelpPopup(const std::string& text) {
    instance().add<GoalHelpPopup>(text);
}

void ViewController::displayGrantFriendsListPopup(Callback<> onConfirm) {
    instance().add<GrantFriendsListPopup>(std::move(onConfirm));
}

void ViewController::displayChatButtonTip() {
    instance().add<ChatButtonTipOverlay>();
}

void ViewController::displaySettings() {
    playTapSound();
    instance().add<SettingsView>();
}

void ViewController::displayDebug() {
    ViewController& root = instance();
    if (!root.debugView) root.debugView = make<DebugView>();
    root.addChild(root.debugView)->show();
}

void ViewController::displayLoading(bool withBackground) {
    ViewController& root = instance();
    if (!root.loadingOverlay) root.loadingOverlay = make<LoadingOverlay>();
    // An overlay already on the stage is not added again, but the call can still change its
    // background.
    if (!root.loadingOverlay->stage()) root.addChild(root.loadingOverlay);
    root.loadingOverlay->setWithBackground(withBackground);
    // A newly made overlay has no size from the root yet. This makes `draw` hand it out.
    root.invalidate(Invalid::SIZE);
}

void ViewController::hideLoading() {
    // The member still holds the overlay, so the next `displayLoading` uses it again.
    instance().removeChild(instance().loadingOverlay);
}

void ViewController::showToaster(const std::string& labelText, Ptr<DisplayObject> icon, double delay, bool stayDown,
                                 Callback<> clickCallback) {
    // `initLayers` makes the toaster without adding it, so it joins the root here. One toaster
    // serves all calls, and it gets its content before it is shown.
    const auto toaster = instance().addChild(instance().toaster);
    toaster->setContent(labelText, std::move(icon), std::move(clickCallback));
    toaster->show(delay, stayDown);
}

}  // namespace ui
