/*
 * Serves both orders of giving. With a gift in GiftsScreen::selectedGift, a tapped friend is sent
 * it; without one, the friend is kept in HomeScreen::selectedFriend and the gifts screen opens.
 * Each showing opens a tab anew, whose action takes the list back to the top and invalidates the
 * data, and draw() then fetches that tab's friends.
 */
#include "ui/screens/FriendsScreen.h"

#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/tracking/TransactionValues.h"
#include "logic/models/GiftModel.h"
#include "ui/ViewController.h"
#include "ui/controls/FriendsList.h"
#include "ui/controls/GiftingSteps.h"
#include "ui/controls/TopButtons.h"
#include "ui/screens/GiftsScreen.h"
#include "ui/screens/HomeScreen.h"

namespace ui {

void FriendsScreen::init() {
    backLabel = L("my_friends_2");
    header->setTitle(backLabel);

    buildTabs({L("my_friends_11"), "Facebook"},
              {{this, &FriendsScreen::displayZindyKivFriends}, {this, &FriendsScreen::displayFacebookFriends}},
              TAB_BLUE);
    for (const Tab tab : {PLAYERS, FACEBOOK}) tabs->getButtonByIndex(tab)->triggered.add(playTapSound);

    friendsList = make<FriendsList>();
    friendsList->friendSelected.add(this, &FriendsScreen::onFriendChosen);
    addList(friendsList);
    setList(friendsList);
    invalidateOn(FriendsManager::friendsChange, Invalid::DATA);
}

void FriendsScreen::added() {
    GiftingScreen::added();
    // The exchange clears the flag as it reads it, so a request for the Facebook tab holds for one
    // showing.
    openTab(std::exchange(forceDisplayFacebookTab, false) ? FACEBOOK : PLAYERS);
    showChosenGift();
}

// The bar runs a tab's action only when the tab was not selected yet.
void FriendsScreen::openTab(Tab tab) {
    // The bar's state is one more than the tab's value. When the tab is already selected, its
    // action is called directly, or the list would keep its old place and data.
    if (tabs->toggleState() != tab + 1) {
        tabs->select(tab);
    } else if (tab == PLAYERS) {
        displayZindyKivFriends();
    } else {
        displayFacebookFriends();
    }
}

void FriendsScreen::displayZindyKivFriends() {
    restartList();
}

void FriendsScreen::displayFacebookFriends() {
    restartList();
    // Asked at each opening of this tab for as long as the permission is not granted.
    if (!FriendsManager::FRIENDS_LIST_GRANTED) FacebookManager::reAskForFriendsListPermission();
}

void FriendsScreen::restartList() {
    friendsList->stopScrolling();
    friendsList->setVerticalScrollPosition(0);
    invalidateData();
}

bool FriendsScreen::showsPlayers() const {
    return tabs->toggleState() == PLAYERS + 1;
}

// Runs at each showing, as the gift may have changed on another screen. Both branches set the
// caption, the layout and the steps, so nothing is left from the last showing.
void FriendsScreen::showChosenGift() {
    if (const auto& gift = GiftsScreen::selectedGift) {
        setCaption(L("my_friends_3"), gift->name, L("my_friends_4"));
        steps->setStepsLayout(GiftingSteps::LAYOUT_GIFT_FIRST);
        steps->displayGift(*gift);
    } else {
        setCaption("", "", "");
        steps->setStepsLayout(GiftingSteps::LAYOUT_FRIEND_FIRST);
        steps->clear();
    }
}

void FriendsScreen::draw() {
    GiftingScreen::draw();
    if (!dataInvalid()) return;
    friendsList->withSmartMatchButton = showsPlayers();
    friendsList->setData(showsPlayers() ? FriendsSort::getZindyFriends() : FriendsSort::getNonZindyFriends());
}

void FriendsScreen::onFriendChosen() {
    if (GiftsScreen::selectedGift) {
        const auto location = showsPlayers() ? TransactionValues::LOCATION_FRIENDS_ZINDY_FRIENDS
                                             : TransactionValues::LOCATION_FRIENDS_NONZINDY_FRIENDS;
        sendGift(GiftsScreen::selectedGift, friendsList->selectedFriend, location, TransactionValues::SOURCE_GIFT);
    } else {
        // Stored before the gifts screen is displayed, so that the choice is in place when it
        // appears.
        HomeScreen::selectedFriend = friendsList->selectedFriend;
        ViewController::displayGiftsScreen();
    }
    playTapSound();
}

}  // namespace ui
