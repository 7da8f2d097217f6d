/*
 * Runs the gift shop with two lists, one of items and one of challenges, of which one shows at a
 * time. Each showing takes the recipient from HomeScreen::selectedFriend and marks both lists and
 * the caption as stale; draw then rebuilds them before the base class lays out the screen.
 * Rebuilding also yields the offset of the group recommended for the friend, and the floating
 * marker follows that offset as the list scrolls. A tapped gift ends in one of three ways: the
 * upgrades popup, sending at once, or the friend picker with the gift kept in selectedGift.
 */
#include "ui/screens/GiftsScreen.h"

#include "logic/AppConstants.h"
#include "logic/managers/app/MessageManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/PageValues.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/managers/tracking/TransactionValues.h"
#include "logic/models/ChallengeModel.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/ItemModel.h"
#include "ui/ViewController.h"
#include "ui/controls/BouncingArrow.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/GiftingSteps.h"
#include "ui/controls/TopButtons.h"
#include "ui/controls/ZindyGroupedList.h"
#include "ui/renderers/ChallengeListItemRenderer.h"
#include "ui/renderers/ItemListItemRenderer.h"
#include "ui/screens/GiftShopGroups.h"
#include "ui/screens/HomeScreen.h"

namespace ui {

namespace {

constexpr std::string_view LIST_DATA_INVALID = "listDataInvalid";
// Kept apart from the list flag, so that a gain of points redoes the caption without rebuilding
// both lists.
constexpr std::string_view LIST_XP_INVALID = "listXPInvalid";

constexpr auto CHAT_TIP = "chat_btn";
// Gifts each way.
constexpr int GIFTS_BEFORE_CHAT_TIP = 5;
constexpr int GIFTS_BEFORE_CHAT_WITH_STRANGER = 10;

constexpr double ARROW_SCALE = 0.75;

int giftsEachWay(const FriendModel& other) {
    // The smaller count decides, so both sides must have given: 12 sent and 3 received count as 3.
    return std::min(other.sent(), other.received());
}

bool canChatWith(const FriendModel& other) {
    // Mysterious friends and bots are ruled out first, however many gifts have passed.
    if (other.isMysterious || dynamic_cast<const FriendBotModel*>(&other)) return false;
    return !other.isSmartMatchFriend || giftsEachWay(other) >= GIFTS_BEFORE_CHAT_WITH_STRANGER;
}

void openChat() {
    const auto& other = HomeScreen::selectedFriend;
    if (!other || other->fb_id.empty()) return;
    MessageManager::sendMessageToAFacebookFriend(other->fb_id);
    // A player who has found the button needs no tip about it, so using it counts as having seen
    // the tip.
    GameManager::setTipAsClosed(CHAT_TIP);
}

template <class Model>
std::vector<Ptr<GiftModel>> asGifts(const std::vector<Ptr<Model>>& models) {
    // A vector of pointers to a derived model does not convert to one of pointers to GiftModel, so
    // the elements are converted one by one into a new vector.
    return {models.begin(), models.end()};
}

}  // namespace

void GiftsScreen::init() {
    header->setTitle(L("gift_shop_1"));
    backLabel = L("gift_shop_1a");
    buildChatButton();

    giftsList = buildList<ItemListItemRenderer>();
    challengesList = buildList<ChallengeListItemRenderer>();
    // Labels and actions must keep the order of the Tab enum, whose values serve as indices in
    // select and lockBtn.
    buildTabs({L("gift_shop_4"), L("gift_shop_5")},
              {{this, [this] { showList(giftsList); }}, {this, [this] { showList(challengesList); }}},
              Colors::GREY_LOCKED);
    buildFriendMarker();
    tabs->select(GIFTS);

    ProfileManager::levelChange.add(this, [this] { invalidate(LIST_DATA_INVALID); });
    invalidateOn(ProfileManager::xpChange, LIST_XP_INVALID);
}

void GiftsScreen::buildChatButton() {
    chatButton = makeImageButton("header_chat", HEADER_HEIGHT);
    chatButton->setVisible(false);
    chatButton->triggered.add(openChat);
    header->setRightItems({chatButton});
}

template <class Renderer>
Ptr<ZindyGroupedList> GiftsScreen::buildList() {
    const auto built = make<ZindyGroupedList>();
    built->setItemRenderer<Renderer>();
    built->layout()->setPadding({.top = byCs(AppConstants::RECTRACTABLE_SCREEN_PADDING), .bottom = byCs(100)});
    // Both lists share one handler, so each passes itself along. The raw pointer is good whenever
    // the handler runs, since it is the list's own signal that calls it.
    built->change.add(this, [this, source = built.get()] { onGiftChosen(*source); });
    addList(built);
    return built;
}

void GiftsScreen::buildFriendMarker() {
    friendMarker = content->add<Container>();
    friendPicture = friendMarker->add<CircledProfilePicture>(nullptr, CircledProfilePicture::DEFAULT_COLOR, 56);

    arrow = friendMarker->add<BouncingArrow>();
    arrow->setX(friendPicture->width() / 2);
    arrow->setTouchable(false);

    // Added last, so that it lies over the picture and takes the taps for the whole marker.
    const auto button = friendMarker->add<Button>();
    button->setSize(friendPicture->width(), friendPicture->height());
    button->triggered.add(this, &GiftsScreen::scrollToRecommendation);
}

void GiftsScreen::added() {
    GiftingScreen::added();
    showRecipient();
    offerChat();
    showTabTip();
    // The lists depend on the chosen friend as well as on the level, and the friend may have
    // changed since the last showing without any signal.
    invalidate(LIST_DATA_INVALID);
    invalidate(LIST_XP_INVALID);
    TrackingManager::trackPageView(PageValues::PAGE_GIFTS);
}

void GiftsScreen::showList(const Ptr<ZindyGroupedList>& shown) {
    playTapSound();
    for (const auto& each : {giftsList, challengesList}) {
        // Both lists are halted, so the one being hidden does not glide on unseen.
        each->stopScrolling();
        each->setVisible(each == shown);
    }
    setList(shown);
    showTabTip();
}

bool GiftsScreen::showsChallenges() const {
    return challengesList->visible();
}

void GiftsScreen::showTabTip() {
    showTip(showsChallenges() ? "gift_challenges" : "gift_gifts");
}

void GiftsScreen::showRecipient() {
    if (const auto& recipient = HomeScreen::selectedFriend) {
        friendPicture->setPlayerModel(recipient);
        steps->setStepsLayout(GiftingSteps::LAYOUT_FRIEND_FIRST);
        steps->displayFriend(recipient);
    } else {
        // The marker's picture keeps its last face here; placeFriendMarker hides the whole marker
        // while no friend is chosen.
        steps->setStepsLayout(GiftingSteps::LAYOUT_GIFT_FIRST);
        steps->clear();
    }
}

void GiftsScreen::offerChat() {
    const auto& other = HomeScreen::selectedFriend;
    chatButton->setVisible(other && canChatWith(*other));
    // The button is visible only with a friend, which is what allows the dereference here. A
    // smart-match friend gets the button at 10 gifts each way, already past the 5 for the tip, so
    // the two can appear together.
    if (chatButton->visible() && giftsEachWay(*other) >= GIFTS_BEFORE_CHAT_TIP && !GameManager::isTipClosed(CHAT_TIP)) {
        // Closed at the moment it is displayed, so the tip comes up once and not on each showing.
        GameManager::setTipAsClosed(CHAT_TIP);
        ViewController::displayChatButtonTip();
    }
}

void GiftsScreen::draw() {
    // Both refreshes run before the base class draws, because they invalidate the size and the
    // base lays out the caption, tabs and lists on that flag in the same pass.
    if (isInvalid(LIST_XP_INVALID)) showPointsToNextLevel();
    if (isInvalid(LIST_DATA_INVALID)) rebuildLists();
    GiftingScreen::draw();
}

void GiftsScreen::showPointsToNextLevel() {
    // At the top level there is no next level to count towards, so the caption is emptied.
    if (ProfileManager::reachedMaxLevel()) return setCaption("", "", "");
    const std::string nextLevel = std::to_string(ProfileManager::levelInt() + 1);
    setCaption("", ProfileManager::xpToNextLevel(), L("gift_shop_3") + " " + nextLevel);
}

void GiftsScreen::rebuildLists() {
    const int level = ProfileManager::levelInt();
    const GiftShopGroups items(asGifts(GiftsManager::getDefaultItems()), level, HomeScreen::selectedFriend);
    // Without a recommended group the previous offset stays; it starts at 0, the first header.
    recommendedOffset = items.recommendedOffset.value_or(recommendedOffset);
    giftsList->setGroups(items.groups);
    // Built without a recipient, so no challenge group is ever marked as recommended.
    challengesList->setGroups(GiftShopGroups(asGifts(GiftsManager::getRegularChallenges()), level).groups);
    tabs->lockBtn(CHALLENGES, level < GiftsManager::firstChallengeMinLevel());
    // Makes the base class run the scroll handler, which moves the marker to the new offset.
    invalidateSize();
}

void GiftsScreen::listScrollHandler() {
    GiftingScreen::listScrollHandler();
    // Home clears the chosen friend while this screen still slides out.
    if (ViewController::getCurrentScreen().get() == this) placeFriendMarker();
}

void GiftsScreen::placeFriendMarker() {
    // The offset was measured in the gifts list and means nothing over the challenges.
    friendMarker->setVisible(HomeScreen::selectedFriend && !showsChallenges());

    const double highest = tabs->height() / 2 + byCs(buttonsMinPositionOffset) + byCs(70);
    // The footer's band overlaps the end of the list, and must not hide the arrow.
    const double lowest = bottomBg->y() - top() - byCs(100);
    // Where the recommended header is now, less a small lift. Taking byCs as 1, a list at 0 with
    // padding 300, scrolled by 500, and an offset of 800 give 300 - 500 + 800 - 22 = 578.
    const double besideHeader = giftsList->y() + giftsList->layout()->paddingTop() -
                                giftsList->verticalScrollPosition() + recommendedOffset - byCs(22);
    friendMarker->setPosition(width() - friendPicture->width() - byCs(10),
                              roundHalfUp(std::max(highest, std::min(lowest, besideHeader))));

    const bool pointsUp = besideHeader <= highest;
    // Between the limits the marker sits beside its group and needs no arrow. At a limit the arrow
    // shows, and the negative vertical scale turns it over to point up.
    arrow->setVisible(pointsUp || besideHeader >= lowest);
    arrow->setScale(ARROW_SCALE, pointsUp ? -ARROW_SCALE : ARROW_SCALE);
    arrow->setY(byCs(pointsUp ? 2 : 67));
    arrow->animate();
}

void GiftsScreen::scrollToRecommendation() {
    // A hidden arrow means that the group is already beside the marker, so there is nowhere to go.
    if (!arrow->visible()) return;
    giftsList->stopScrolling();
    // Groups near the end cannot reach the top: an offset of 1800 with a maximum of 1500 scrolls
    // to 1500.
    const double target = std::min(recommendedOffset, giftsList->maxVerticalScrollPosition());
    Tween::to(giftsList, 1, {prop::verticalScrollPosition(target)}).ease(Ease::QuartOut);
}

void GiftsScreen::onGiftChosen(ZindyGroupedList& source) {
    const auto gift = source.selectedItem().as<GiftModel>();
    // The gift is read first, since this empties the selection. Clearing it lets the same gift be
    // tapped again later.
    source.deselect();
    if (!gift) return;

    GameManager::helpPointerShown = true;
    // The friend picker sends whatever is selected without looking at its price.
    const bool affordable = gift->costSender() <= ProfileManager::luck();
    selectedGift = affordable ? gift : nullptr;

    if (!affordable) {
        ViewController::displayUpgradesInvitePopup(L("popup_invite_upgrade"));
    } else if (HomeScreen::selectedFriend) {
        const auto location = showsChallenges() ? TransactionValues::LOCATION_GIFT_SHOP_CHALLENGES
                                                : TransactionValues::LOCATION_GIFT_SHOP_GIFTS;
        sendGift(gift, HomeScreen::selectedFriend, location, TransactionValues::SOURCE_FRIEND);
    } else {
        ViewController::displayFriendsScreen();
    }
    playTapSound();
}

}  // namespace ui
