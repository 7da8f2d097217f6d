/*
 * Lists friends in groups, with optional special rows on top, and reports the one chosen. Rows and
 * search results both end in `choose`, so listeners need only `friendSelected`. The search overlay
 * is made at its first use and kept for later ones.
 */
#include "ui/controls/FriendsList.h"

#include "logic/AppConstants.h"
#include "logic/utils/Lists.h"
#include "ui/controls/SearchFriendsOverlay.h"
#include "ui/renderers/FriendListItemRenderer.h"

namespace ui {

namespace {

constexpr int MAX_ROWS_WITHOUT_SEARCH = 20;

}  // namespace

void FriendsList::init() {
    setItemRenderer<FriendListItemRenderer>();
    layout()->setPadding({.top = byCs(AppConstants::RECTRACTABLE_SCREEN_PADDING), .bottom = byCs(350)});
    change.add(this, &FriendsList::onRowChosen);
    // The overlay is a child of the screen, not of this list, so it would otherwise stay behind
    // when the list leaves.
    removedFromStage.add(this, [this] {
        if (searchOverlay) searchOverlay->removeFromParent();
    });
}

void FriendsList::setData(const std::vector<FriendGroup>& friends) {
    auto all = toListGroups(friends);
    // Each call goes in front of the earlier ones, so the search row, added last, ends up at the
    // very top.
    const auto putFirst = [&all](const char* item) { all.insert(all.begin(), ListGroup{.children = {item}}); };

    if (withSmartMatchButton) putFirst(FriendListItemRenderer::SMART_MATCH_ITEM);
    const double rowCount = sumOf(all, [](const ListGroup& group) { return group.children.size(); });
    // The count includes the smart-match row: 20 friends alone get no search row, but with that
    // row they make 21 and do.
    if (rowCount > MAX_ROWS_WITHOUT_SEARCH) putFirst(FriendListItemRenderer::SEARCH_BAR_ITEM);
    setGroups(std::move(all));
}

void FriendsList::onRowChosen() {
    const ListItem item = selectedItem();
    // The item is read before the selection is cleared. Clearing it lets the same row be chosen
    // again.
    deselect();
    if (item == FriendListItemRenderer::SEARCH_BAR_ITEM) {
        openSearch();
    } else if (const auto chosen = item.as<FriendModel>()) {
        choose(chosen);
    }
}

void FriendsList::choose(Ptr<FriendModel> chosen) {
    // Stored before the dispatch, because the signal carries no friend and listeners read this
    // field.
    selectedFriend = std::move(chosen);
    friendSelected.dispatch();
}

void FriendsList::openSearch() {
    Container* screen = parent() ? parent()->parent() : nullptr;
    if (!screen) return;
    if (!searchOverlay) {
        searchOverlay = make<SearchFriendsOverlay>();
        // The size is taken once, when the overlay is made; later openings reuse it.
        searchOverlay->setSize(width(), height());
        searchOverlay->friendSelected.add(this, [this] { choose(searchOverlay->selectedFriend); });
    }
    screen->addChild(searchOverlay);
}

}  // namespace ui
