/*
 * Fills one grid with the families of the selected tab and opens the details of a tapped one. Game
 * changes and tab taps merely invalidate, and draw() then refills the grid or recounts the badges,
 * each under its own flag. A tapped family goes into the static selectedCollectible before the
 * details screen is displayed, because that screen reads it there.
 */
#include "ui/screens/CollectionScreen.h"

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/PageValues.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "ui/ViewController.h"
#include "ui/controls/CollectionList.h"
#include "ui/controls/CollectionProgressView.h"
#include "ui/controls/TopButtons.h"

namespace ui {
namespace {

// Apart from Invalid::DATA, so that a change of badges alone does not refill the grid.
constexpr std::string_view BADGES_INVALID = "invalidationFlagBadges";

enum Tab { GIFTS, CHALLENGES, WONDERS };

CollectibleList giftFamilies() {
    const auto items = GiftsManager::getDefaultItems();
    CollectibleList families(items.begin(), items.end());
    // A single tile stands for all phoenixes, ahead of the items, once the player has at least
    // one.
    if (ProfileManager::phoenix() > 0) families.insert(families.begin(), make<ItemPhoenixModel>("1"));
    return families;
}

template <class Model>
int countNew() {
    // The cast also accepts types derived from Model, so they count towards the same tab.
    const auto isOfKind = [](const auto& collectible) { return dynamic_cast<Model*>(collectible.get()) != nullptr; };
    return static_cast<int>(std::ranges::count_if(GiftsManager::collectiblesToBadge, isOfKind));
}

}  // namespace

CollectionScreen::CollectionScreen() : RetractableScreen("collection_bg") {
    backLabel = L("my_collection_1");
    header->setTitle(backLabel);
    listOffsetY = byCs(20);
    maxListWidth = byCs(900);

    invalidateOn(GiftsManager::pendingGiftsChange, Invalid::DATA);
    invalidateOn(ProfileManager::phoenixChange, Invalid::DATA);
    invalidateOn(WondersManager::wondersChange, Invalid::DATA);
    invalidateOn(GiftsManager::collectiblesToBadgeChange, BADGES_INVALID);
    invalidateOn(StartupManager::gameSessionReady, Invalid::ALL);
}

void CollectionScreen::init() {
    whiteBg->setColor(Colors::BACKDROP);
    // At index 0 the grid lies beneath the rest of the content.
    grid = content->addChildAt(make<CollectionList>(), 0);
    grid->change.add(this, &CollectionScreen::onTileSelected);
    progressView = content->add<CollectionProgressView>();
    buildTabs();
    setList(grid);
}

void CollectionScreen::buildTabs() {
    // The three tabs share one action, which need not know its tab: fillList() asks the bar which
    // one is selected.
    const Callback<> action{this, &CollectionScreen::onTabChange};
    tabs = content->add<TopButtons>(std::vector{L("my_collection_3"), L("my_collection_4"), L("my_collection_5")},
                                    TopButtons::LabelColors{Colors::ORANGE, Colors::WHITE, Colors::GREY_LOCKED},
                                    "coll_topBtn", std::vector(3, action), true, true);
    // Selecting can run onTabChange(), which uses the grid, so init() makes the grid before the
    // tabs.
    tabs->select(GIFTS);
}

void CollectionScreen::onTabChange() {
    playTapSound();
    grid->stopScrolling();
    grid->setVerticalScrollPosition(0);
    invalidateData();
}

void CollectionScreen::added() {
    RetractableScreen::added();
    TrackingManager::trackPageView(PageValues::PAGE_COLLECTION);
}

void CollectionScreen::draw() {
    RetractableScreen::draw();
    if (dataInvalid()) fillList();
    if (isInvalid(BADGES_INVALID)) refreshBadges();
    if (sizeInvalid()) {
        progressView->setWidth(width());
        tabs->setWidth(width());
    }
}

void CollectionScreen::fillList() {
    // The bar counts from 1, so its state 1 becomes GIFTS, which is 0. A state of 0 would match no
    // case and leave the grid as it is.
    switch (tabs->toggleState() - 1) {
        case GIFTS:
            showTip("coll_gifts");
            return grid->setItems(giftFamilies());
        case CHALLENGES:
            showTip("coll_challenges");
            return grid->setItems(GiftsManager::getRegularChallenges());
        case WONDERS:
            showTip(GameManager::getWondersTabTipId());
            return grid->setItems(WondersManager::getRegularWonders());
    }
}

void CollectionScreen::refreshBadges() {
    tabs->setBadge(GIFTS, countNew<ItemModel>());
    tabs->setBadge(CHALLENGES, countNew<ChallengeModel>());
    tabs->setBadge(WONDERS, countNew<WonderModel>());
}

void CollectionScreen::listScrollHandler() {
    RetractableScreen::listScrollHandler();
    // The inherited handler runs first, and the tabs and the progress view are then placed anew at
    // each scroll.
    placeTopButtons(*tabs, progressView.get());
}

void CollectionScreen::onTileSelected() {
    const auto family = grid->selectedItem().as<Collectible>();
    // Families the player has never owned do not open. The null check also covers a call without a
    // selection, such as deselect() below may cause.
    if (!family || !family->anyVariationHasBeenOwnedAtLeastOnce()) return;
    selectedCollectible = family;
    ViewController::displayCollectionDetailsScreen();
    grid->deselect();
}

}  // namespace ui
