/*
 * Fills a row with at most three suggested friends above a button that invites others. A change to
 * the friends, or a gift sent to a suggested friend, only marks the row invalid; the next draw
 * rebuilds it and then centres it. A tap on a picture sends the invite gift straight to that
 * friend, while the button picks a gift and leads on to the friends screen.
 */
#include "ui/controls/HomeSuggestedFriendsView.h"

#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/tracking/TransactionValues.h"
#include "platform/core/Text.h"
#include "ui/ViewController.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/SuggestedButton.h"
#include "ui/screens/FriendsScreen.h"
#include "ui/screens/GiftsScreen.h"

namespace ui {

namespace {

constexpr std::string_view INVALID_FRIENDS = "invalidationFlagFriends";
constexpr int MAX_FRIENDS = 3;
constexpr size_t MAX_NAME_LENGTH = 10;
constexpr size_t INVITE_GIFT_INDEX = 14;
constexpr int FRIEND_PITCH = 180;
// The first name stands a little right of the picture's middle, in design pixels.
constexpr int NAME_SHIFT = 5;

// A catalogue too short to have the usual one offers its first item.
Ptr<GiftModel> inviteGift() {
    const auto& items = GiftsManager::items;
    return items.at(items.size() > INVITE_GIFT_INDEX ? INVITE_GIFT_INDEX : 0);
}

void invite(const Ptr<FriendModel>& suggested) {
    ViewController::displayHomeScreen();
    GiftsManager::sendGift(inviteGift(), suggested, TransactionValues::LOCATION_HOME, TransactionValues::SOURCE_INVITE);
}

void chooseFriendToInvite() {
    GiftsScreen::selectedGift = GiftsManager::randomizeGiftVariation(inviteGift());
    FriendsScreen::forceDisplayFacebookTab = true;
    ViewController::displayFriendsScreen();
}

// With a limit of 10, a name of 10 stays whole, while one of 11 keeps its first 10 characters and
// gains three dots.
std::string shortened(const std::string& name) {
    return text::length(name) > MAX_NAME_LENGTH ? text::substring(name, 0, MAX_NAME_LENGTH) + "..." : name;
}

}  // namespace

void HomeSuggestedFriendsView::init() {
    setHeight(byCs(HEIGHT));
    title->setY(byCs(45));
    title->setFilter(Filter::dropShadow(1, 0.785, Colors::BLACK, 0.1, 0));
    friendRow->setY(byCs(165));

    inviteButton = add<SuggestedButton>(L("invite_footer_button"));
    inviteButton->setWidth(byCs(540));
    inviteButton->setY(byCs(380));
    inviteButton->triggered.add(chooseFriendToInvite);

    invalidateOn(FriendsManager::friendsChange, INVALID_FRIENDS);
    GiftsManager::sendGiftSuccess.add(this, [this](const Ptr<GiftModel>&, const Ptr<FriendModel>& recipient) {
        // The row holds only suggested friends, so a gift to somebody else leaves it as it is.
        if (recipient->isSuggested) invalidate(INVALID_FRIENDS);
    });
}

void HomeSuggestedFriendsView::draw() {
    // This comes before the centring below, because the rebuild changes the row's width.
    if (isInvalid(INVALID_FRIENDS)) rebuildFriendRow();
    title->setWidth(width() - byCs(50));
    centerX(*title, width() / 2);
    centerX(*friendRow, width() / 2);
    centerX(*inviteButton, width() / 2);
}

void HomeSuggestedFriendsView::rebuildFriendRow() {
    friendRow->removeChildren(true);
    int count = 0;
    for (const auto& candidate : FriendsManager::allFriends) {
        if (!candidate->isSuggested || candidate->isInvitedFriend()) continue;
        // `count` grows only for friends that are taken, so those skipped leave no gap: the places
        // are 0, 180 and 360 design pixels.
        addFriend(candidate, count * byCs(FRIEND_PITCH));
        if (++count == MAX_FRIENDS) break;
    }
    setVisible(count > 0);
}

void HomeSuggestedFriendsView::addFriend(const Ptr<FriendModel>& suggested, double x) {
    const auto picture = make<CircledProfilePicture>(suggested);
    picture->setPercent(1);
    const auto button = friendRow->add<Button>(picture);
    button->setX(x);
    // The friend is captured by itself, so the tap does not depend on a position in the list.
    button->triggered.add(this, [suggested] { invite(suggested); });
    // Each friend overwrites the width, and the last one decides it: three friends give 360 design
    // pixels plus one picture.
    friendRow->setWidth(x + picture->width());

    const auto name =
        friendRow->addChild(makeLabel(shortened(suggested->firstname), Fonts::AVENIR_MEDIUM, 26, Colors::BLUE));
    centerX(*name, x + picture->width() / 2 + byCs(NAME_SHIFT));
    name->setY(byCs(100 + 25));
}

}  // namespace ui
