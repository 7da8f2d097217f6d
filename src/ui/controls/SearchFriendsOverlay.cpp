/*
 * Shows the player's friends in groups and narrows them by the text of the search bar. Each change
 * of the text builds the groups anew from the full list, so deleting letters brings friends back.
 * Coming onto the stage resets the search and pauses the wonders; leaving it, by the cancel
 * button, the veil or the owner, undoes both the pause and the selection.
 */
#include "ui/controls/SearchFriendsOverlay.h"

#include "logic/managers/game/WondersManager.h"
#include "platform/core/Text.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/ZindyGroupedList.h"
#include "ui/renderers/FriendListItemRenderer.h"

namespace ui {

namespace {

std::vector<FriendGroup> friendsMatching(const std::string& search) {
    const auto misses = [part = text::toLower(search)](const Ptr<FriendModel>& candidate) {
        // The search ignores case and finds the text anywhere in the displayed name: "AN" finds
        // "Joanna". Friends without a first name drop out of a search, but stay in the unfiltered
        // list.
        return candidate->firstname.empty() || !text::contains(text::toLower(candidate->displayName()), part);
    };
    auto groups = FriendsSort::getAllFriends();
    if (!search.empty()) {
        for (FriendGroup& group : groups) std::erase_if(group.children, misses);
    }
    // Groups without friends go, whether the search emptied them or they came so.
    std::erase_if(groups, [](const FriendGroup& group) { return group.children.empty(); });
    return groups;
}

}  // namespace

void SearchFriendsOverlay::init() {
    background->setBlending(false);

    searchBar = add<SearchBar>(true);
    searchBar->setHeight(byCs(FriendListItemRenderer::HEIGHT));
    searchBar->change.add(this, &SearchFriendsOverlay::filterFriends);
    searchBar->cancel.add(this, &SearchFriendsOverlay::close);

    list = add<ZindyGroupedList>();
    list->setY(searchBar->height());
    list->setItemRenderer<FriendListItemRenderer>();
    list->layout()->setPadding({.bottom = byCs(100)});
    list->setScrollBar(makeScrollBar(0, 0));
    list->change.add(this, &SearchFriendsOverlay::onRowChosen);

    veil = add<Button>(make<Quad>(1, 1, Colors::BLACK));
    veil->setY(searchBar->height());
    veil->setAlpha(0.6);
    veil->triggered.add(this, &SearchFriendsOverlay::close);

    // The footer's counters stay on top of the overlay, and would be unreadable without their band.
    footerBand = addChild(Assets::getImage("footer_bg"));

    addedToStage.add(this, &SearchFriendsOverlay::onOpened);
    // The clean-up hangs on leaving the stage rather than on close, so that resume follows pause
    // however the overlay is removed.
    removedFromStage.add(this, &SearchFriendsOverlay::onClosed);
}

void SearchFriendsOverlay::onOpened() {
    searchBar->setText("");
    // The friends may have changed though the text has not, and so may the account.
    filterFriends();
    searchBar->setFocus();
    WondersManager::pause();
}

void SearchFriendsOverlay::onClosed() {
    selectedFriend = nullptr;
    searchBar->clearFocus();
    WondersManager::resume();
}

void SearchFriendsOverlay::filterFriends() {
    // With no text the veil lies over the list, and a tap on it closes the overlay. The first
    // letter uncovers the rows.
    veil->setVisible(searchBar->text().empty());
    list->setGroups(toListGroups(friendsMatching(searchBar->text())));
}

void SearchFriendsOverlay::onRowChosen() {
    const auto chosen = list->selectedItem().as<FriendModel>();
    // The row is read before it is deselected. Deselecting lets the same friend be chosen again,
    // and a change that leaves no friend selected ends at the check below.
    list->deselect();
    if (!chosen) return;
    // Set before the signal, so that listeners can read it.
    selectedFriend = chosen;
    friendSelected.dispatch();
}

void SearchFriendsOverlay::draw() {
    if (!isInvalid(Invalid::SIZE)) return;
    background->setSize(width(), sH());
    veil->setSize(width(), height());
    searchBar->setWidth(width());
    list->setSize(width(), sH() - list->y());
    footerBand->setWidth(width());
    alignBottom(*footerBand, sH());
}

}  // namespace ui
