/*
 * Builds the home screen and starts the giving of a gift from its friends list. The managers'
 * signals do not touch the controls directly; they raise flags, and draw answers each with a new
 * list position, fresh rows or new badge numbers. The goal card and the band of pending gifts hang
 * from the button bar, and the list begins below whichever of them shows. A tapped friend goes
 * into the static selectedFriend, which the gift shop reads. Each showing clears it together with
 * the shop's selectedGift, so a choice left half made does not carry over.
 */
#include "ui/screens/HomeScreen.h"

#include <cmath>

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/tracking/PageValues.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "ui/ViewController.h"
#include "ui/controls/Badge.h"
#include "ui/controls/Footer.h"
#include "ui/controls/GoalsView.h"
#include "ui/controls/HomeList.h"
#include "ui/controls/HomePendingGiftsView.h"
#include "ui/controls/HomeProfileView.h"
#include "ui/controls/TopButtons.h"
#include "ui/screens/GiftsScreen.h"

namespace ui {

namespace {

constexpr std::string_view INVALID_PENDING_HEIGHT = "invalidFlagPendingHeight";
constexpr std::string_view INVALID_GOALS = "invalidationFlagGoals";
constexpr std::string_view INVALID_BADGES = "invalidationFlagBadges";

// The list's own top padding already clears this much of the goal card or of the open band.
constexpr int LIST_OVERLAP = 48;

Ptr<Button> makeHeaderButton(const std::string& picture, Callback<> action) {
    const auto button = makeImageButton(picture);
    // The touch area is given a minimum size of its own, so a small picture stays easy to hit.
    button->setMinTouchSize(byCs(100), byCs(90));
    button->triggered.add(action);
    return button;
}

void openUpgrades() {
    ViewController::displayUpgradesScreen();
    TrackingManager::trackPageAction(PageValues::PAGE_HOMEPAGE, PageValues::PAGE_ITEM_ACTION_CLICK,
                                     PageValues::PAGE_ITEM_REF_SHOP_BUTTON);
}

}  // namespace

Ptr<HomeScreen> HomeScreen::instance() {
    return ViewController::getHomeScreen();
}

std::optional<Point> HomeScreen::collectionButtonPosition() {
    const auto home = instance();
    if (!home) return std::nullopt;
    // Index 0 is the collection button by the order of the labels in buildTopButtons; reordering
    // them would send the cards to the wrong button.
    return home->topButtons->getButtonByIndex(0)->localToGlobal();
}

void HomeScreen::init() {
    backLabel = L("gift_shop_2");
    buildHeader();
    profileView = content->add<HomeProfileView>();
    profileView->setHeight(bgHeight);
    buildTopButtons();

    // Goes to the bottom of the content, so that rows scroll beneath the profile and the button
    // bar.
    friendsList = content->addChildAt(make<HomeList>(), 0);
    friendsList->change.add(this, &HomeScreen::onFriendChosen);
    setList(friendsList);
    followManagers();
}

void HomeScreen::buildHeader() {
    displayBackButton(false);
    // Takes the place of the back button that the base class had put on the left.
    header->setLeftItems({makeHeaderButton("settings_btn", ViewController::displaySettings)});

    const auto container = make<Control>();
    const auto upgradesButton =
        container->addChild(makeHeaderButton("header_upgrades_btn_" + LocalizationManager::localeID(), openUpgrades));
    // The container is given the button's size, so the badge that hangs over its edge does not
    // count in the header's layout.
    container->setSize(upgradesButton->width(), upgradesButton->height());
    upgradesButtonBadge = container->add<Badge>(true);
    upgradesButtonBadge->setPosition(byCs(20), byCs(-4));
    header->setRightItems({container});
    // Runs after both sides have their items, since it reaches for the first item of each.
    setHeaderVisible(true);
}

void HomeScreen::setHeaderVisible(bool visible) {
    header->setTitle(visible ? "ZindyKiv" : "");
    header->leftItems().front()->setVisible(visible);
    header->rightItems().front()->setVisible(visible);
}

void HomeScreen::buildTopButtons() {
    topButtons = content->add<TopButtons>(
        std::vector{L("home_collection"), L("home_shop")},
        TopButtons::LabelColors{Colors::WHITE, Colors::WHITE, Colors::WHITE}, "home_topBtn",
        std::vector<Callback<>>{ViewController::displayCollectionScreen, ViewController::displayFriendsScreen});
    collectionBadge = make<Badge>();
    collectionBadge->setPaddingLeft(byCs(8));
    topButtons->getButtonByIndex(0)->setIcon(collectionBadge);

    // Both hang from the bar, between its background and its buttons, and so ride with it.
    goalsView = topButtons->addChildAt(make<GoalsView>(), 1);
    pendingGiftsView = topButtons->addChildAt(make<HomePendingGiftsView>(), 2);
    goalsView->setY(std::floor(topButtons->height() / 2) - 1);  // The background starts a pixel above the middle.
    // Both start from the same line, half hidden behind the bar's background, so either can take
    // the other's place.
    pendingGiftsView->setY(goalsView->y());
}

void HomeScreen::followManagers() {
    // Gifts, points and friends all refill the rows. Badges, goals and the band's height have
    // flags of their own, so that a change in them leaves the rows alone.
    invalidateOn(GiftsManager::pendingGiftsChange, Invalid::DATA);
    invalidateOn(ProfileManager::xpChange, Invalid::DATA);
    invalidateOn(FriendsManager::friendsChange, Invalid::DATA);
    invalidateOn(GiftsManager::collectiblesToBadgeChange, INVALID_BADGES);
    invalidateOn(UpgradesManager::freeUpgradesChange, INVALID_BADGES);
    invalidateOn(GoalsManager::goalStateChange, INVALID_GOALS);
    invalidateOn(pendingGiftsView->heightChange, INVALID_PENDING_HEIGHT);
    StartupManager::gameSessionReady.add(this, &HomeScreen::onGameSessionReady);
}

// A player with no friend to show must not inherit the rows of the one before.
void HomeScreen::onGameSessionReady() {
    // Emptied here because setFriends passes over an empty result and would leave the old rows
    // standing.
    friendsList->setItems({});
    invalidate();
}

void HomeScreen::added() {
    friendsList->stopScrolling();
    friendsList->setVerticalScrollPosition(0);
    GiftsScreen::selectedGift = nullptr;
    selectedFriend = nullptr;
    GiftsManager::getFacebookRequests();
    TrackingManager::trackPageView(PageValues::PAGE_HOMEPAGE);
}

void HomeScreen::onFriendChosen() {
    // Read before the selection is cleared. Clearing it allows the same friend to be tapped again
    // on a later visit.
    const auto chosen = friendsList->selectedItem().as<FriendModel>();
    friendsList->deselect();
    if (!chosen) return;
    // Must be set before the shop is displayed, since GiftsScreen::added reads it to show the
    // recipient and to offer the chat.
    selectedFriend = chosen;
    ViewController::displayGiftsScreen();
    playTapSound();
}

void HomeScreen::setFriends() {
    const auto friends = FriendsManager::getZindyFriendsByInteractionDescending();
    // An empty answer keeps the rows that are there; onGameSessionReady is where they are cleared.
    if (!friends.empty()) friendsList->setData(friends);
}

void HomeScreen::draw() {
    RetractableScreen::draw();
    // Set before placeList, which measures the goal card or the pending band according to this
    // visibility.
    goalsView->setVisible(!GoalsManager::allGoalsComplete);
    if (isInvalid(INVALID_PENDING_HEIGHT) || isInvalid(INVALID_GOALS)) placeList();
    if (dataInvalid()) setFriends();
    if (isInvalid(INVALID_BADGES)) refreshBadges();
    if (sizeInvalid()) layOutBlocks();
}

void HomeScreen::placeList() {
    const double overlap = byCs(LIST_OVERLAP);
    // Taking byCs as 1, a goal card 300 high puts the list at 252. The band gives up the overlap
    // in step with its opening: 200 high at a percent of 1 gives 152, 100 high at 0.5 gives 76,
    // and closed it gives 0, so the list glides along without a jump.
    listOffsetY = goalsView->visible()
                      ? goalsView->height() - overlap
                      : std::trunc(pendingGiftsView->height()) - pendingGiftsView->heightPercent() * overlap;
    friendsList->setY(roundHalfUp(listOffsetY));
    // The height shrinks by as much as the list moves down, which keeps its lower edge on the top
    // of the footer.
    friendsList->setHeight(height() - top() - Footer::headerHeight() - friendsList->y());
}

void HomeScreen::refreshBadges() {
    collectionBadge->setValue(static_cast<int>(GiftsManager::collectiblesToBadge.size()));
    upgradesButtonBadge->setValue(static_cast<int>(UpgradesManager::freeUpgrades.size()));
}

void HomeScreen::layOutBlocks() {
    // The goal card and the band are children of the button bar but do not take their width from
    // it, so each block is set separately.
    profileView->setWidth(width());
    topButtons->setWidth(width());
    goalsView->setWidth(width());
    pendingGiftsView->setWidth(width());
}

void HomeScreen::listScrollHandler() {
    RetractableScreen::listScrollHandler();
    // Placed after the base class has dealt with the scrolling. The goal card and the band need no
    // step of their own, as they move with the bar.
    placeTopButtons(*topButtons, profileView.get());
}

}  // namespace ui
