/*
 * Shows a friend with the gifts counted both ways, or a button to find more players when the item
 * is no friend. Two motions belong to a friend's row: a buzz at random times while more was
 * received than sent, and a slide to the left that bares the hide button. `setData` brings both to
 * rest before it follows the new item. A swipe sets `preventNextSelected`, so that the selection
 * after it is swallowed, and this slides the row back if it stood fully open.
 */
#include "ui/renderers/HomeListItemRenderer.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/services/models/KivMe.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/models/FriendModel.h"
#include "platform/core/Random.h"
#include "ui/ViewController.h"
#include "ui/animations/Burst.h"
#include "ui/controls/Badge.h"
#include "ui/controls/GiftCounter.h"
#include "ui/controls/ProfilePicture.h"
#include "ui/controls/SuggestedButton.h"

namespace ui {

namespace {

constexpr uint32_t BEHIND_COLOR = 0xDC1F4B;
constexpr uint32_t AHEAD_COLOR = 0x00DF8F;
constexpr uint32_t EVEN_COLOR = 0xBDBDBD;
constexpr uint32_t PRESSED_COLOR = 0xF5F5F5;

// Design pixels.
constexpr int PICTURE_SIZE = 70;
constexpr int TEXT_LEFT = 132;
constexpr int COUNTER_GAP = 7;

constexpr double SLIDE_SECONDS = 0.5;

// Up, then down again with a bounce. Answers the fall.
Tween hop(const Ptr<DisplayObject>& object, double restY, double delay) {
    // The fall waits out the 0.1 seconds of the rise. With a delay of 0.5 it starts at 0.6 and
    // ends at 1.1.
    Tween::to(object, 0.1, {prop::y(restY - byCs(18))}).delay(delay).ease(Ease::QuartInOut);
    return Tween::to(object, 0.5, {prop::y(restY)}).delay(delay + 0.1).ease(Ease::BounceOut);
}

double middle() {
    return byCs(HomeListItemRenderer::HEIGHT) / 2;
}

// On a whole pixel, so that the picture and its clipping agree.
double pictureTop() {
    return std::floor(middle() - byCs(PICTURE_SIZE) / 2);
}

}  // namespace

void HomeListItemRenderer::init() {
    setHeight(byCs(HEIGHT));
    // Goes in first, so that the friend's content covers the button until it slides away.
    buildHideButton();
    buildFriendContent();

    swipe = make<SwipeGesture>(*friendContent, SwipeDirection::Left);
    swipe->recognized.add(this, &HomeListItemRenderer::onSwipe);
    friendContent->touched.add(this, &HomeListItemRenderer::onContentTouch);
    buzzTimer.complete.add(this, &HomeListItemRenderer::buzz);
    addedToStage.add(this, &HomeListItemRenderer::startRandomBuzz);
    removedFromStage.add(this, [this] {
        // A row that is away must not buzz, and a press whose end it misses must not stay painted.
        buzzTimer.stop();
        setPressed(false);
    });
}

void HomeListItemRenderer::buildHideButton() {
    hideButton = add<Button>(make<Quad>(height(), height(), BEHIND_COLOR));
    hideButton->setIcon(Assets::getImage("tips_close"));
    hideButton->setVisible(false);
    hideButton->triggered.add(this, &HomeListItemRenderer::onHideTap);
}

void HomeListItemRenderer::buildFriendContent() {
    friendContent = add<Container>();
    // One pixel wide until `layout` stretches it to the row.
    background = friendContent->add<Quad>(1, height(), Colors::WHITE);
    separator = friendContent->add<Quad>(1, 1, 0xE6E6E6);
    separator->setY(height() - 1);

    picture = friendContent->add<ProfilePicture>(nullptr, true, true);
    picture->setSize(byCs(PICTURE_SIZE), byCs(PICTURE_SIZE));
    picture->setPosition(byCs(40), pictureTop());

    nameLabel = friendContent->addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 32, 0x2D2D2D));
    nameLabel->setPosition(byCs(TEXT_LEFT), byCs(24));
    levelLabel = friendContent->addChild(makeLabel("", Fonts::AVENIR_ROMAN, 23, Colors::GREY_LIGHT));
    levelLabel->setPosition(byCs(TEXT_LEFT), byCs(65));

    friendCounter = friendContent->add<GiftCounter>();
    friendCounter->setColor(EVEN_COLOR);
    friendCounter->setY(middle());
    meLabel = friendContent->addChild(makeLabel(L("home_me"), Fonts::AVENIR_ROMAN, 23, Colors::GREY_LIGHT));
    myCounter = friendContent->add<GiftCounter>();
    myCounter->setY(middle());
    chevron = friendContent->addChild(Assets::getImage("chevron_green"));
}

void HomeListItemRenderer::buildFindMoreButton() {
    findMoreButton = add<SuggestedButton>(L("more_player_button"));
    findMoreButton->triggered.add(ViewController::displayFindMorePlayersScreen);
    smartMatchBadge = findMoreButton->add<Badge>();
}

void HomeListItemRenderer::setData(const ListItem& item) {
    // The same item again leaves a running buzz, an open row and the counters alone.
    if (item == data()) return;
    BasicItemRenderer::setData(item);
    friendModel = item.as<FriendModel>();
    // The next counts belong to another friend, so they are set at once instead of rolling from
    // the old ones.
    isBehindHisFriend = animateNumbers = false;
    resetMotion();
    followItem();
}

void HomeListItemRenderer::resetMotion() {
    buzzTimer.stop();
    // The tweens go before the positions are set, or they would move the parts away again.
    Tween::killAll(*friendContent);
    Tween::killAll(*picture);
    Tween::killAll(*myCounter);
    friendContent->setX(0);
    picture->setY(pictureTop());
    myCounter->setY(middle());
    hideButton->setVisible(false);
    preventNextSelected = false;
}

void HomeListItemRenderer::followItem() {
    // The signals below are tied to this object and not to the row, so each item has a listener of
    // its own.
    itemListener = make<Object>();
    const auto redraw = [this] { invalidate(Invalid::DATA); };
    if (friendModel) {
        friendModel->change.add(itemListener, redraw);
        if (const auto me = Kiv::me()) me->updated().add(itemListener, redraw);
    } else if (data()) {
        // The badge on the button shows this count. An empty item follows nothing.
        SmartMatchManager::remaningSmartMatchCountChange.add(itemListener, redraw);
    }
}

void HomeListItemRenderer::commitData() {
    friendModel ? showFriend() : showFindMore();
    friendContent->setVisible(friendModel != nullptr);
    if (findMoreButton) findMoreButton->setVisible(!friendModel);
}

void HomeListItemRenderer::showFriend() {
    const int received = friendModel->received();
    const int sent = friendModel->sent();
    isBehindHisFriend = received > sent;
    // With 3 received and 1 sent the player is behind, with 1 and 3 he is ahead, and 2 and 2 are
    // even.
    myCounter->setColor(isBehindHisFriend ? BEHIND_COLOR : received < sent ? AHEAD_COLOR : EVEN_COLOR);
    // Reads the flag set above, so it must come after it. While the player is behind, each redraw
    // begins a fresh wait.
    startRandomBuzz();

    picture->setFriend(friendModel);
    levelLabel->setText(L("home_friend_level") + " " + std::to_string(friendModel->levelInt()));
    showCounts(received, sent);
}

// Only one counter rolls at a time.
void HomeListItemRenderer::showCounts(int received, int sent) {
    // Reads the old flag and sets it in one step: the first call for an item sets both numbers at
    // once, and later calls roll.
    if (!std::exchange(animateNumbers, true)) {
        friendCounter->setValue(received);
        myCounter->setValue(sent);
    } else if (friendCounter->value() != received) {
        friendCounter->rollTo(received);
    } else if (myCounter->value() != sent) {
        myCounter->rollTo(sent);
    }
}

void HomeListItemRenderer::showFindMore() {
    // Made for the first item that is no friend, then kept and hidden while the row shows one.
    if (!findMoreButton) buildFindMoreButton();
    smartMatchBadge->setValue(SmartMatchManager::remainingSmartMatchCount());
}

void HomeListItemRenderer::layout() {
    hideButton->setX(width() - height());
    background->setWidth(width());
    separator->setWidth(width());
    // The right side is placed from the edge inwards, each part by the one before it, so the order
    // matters. The name gets what is left.
    alignRight(*chevron, width() - byCs(35));
    centerY(*chevron, middle());

    // A counter's x is its middle, so half its width counts on either side.
    const double halfCounter = byCs(GiftCounter::WIDTH) / 2;
    myCounter->setX(chevron->x() - byCs(6) - halfCounter);
    alignRight(*meLabel, myCounter->x() - halfCounter - byCs(COUNTER_GAP));
    centerY(*meLabel, middle() + byCs(3));
    friendCounter->setX(meLabel->x() - byCs(COUNTER_GAP) - halfCounter);
    if (friendModel) fitName();

    if (findMoreButton) {
        findMoreButton->setWidth(width() - byCs(100));
        centerOn(*findMoreButton, width() / 2, middle());
        centerOn(*smartMatchBadge, findMoreButton->width() - byCs(40), findMoreButton->height() / 2);
    }
}

void HomeListItemRenderer::fitName() {
    // With the counter's middle at 400, a counter 60 wide and the name at 132, the room is 238.
    nameLabel->fitText(friendModel->firstname, friendCounter->x() - byCs(GiftCounter::WIDTH) / 2 - nameLabel->x());
}

void HomeListItemRenderer::onContentTouch(const Touch& touch) {
    // Other phases are passed over, so the pressed colour holds while the finger moves.
    if (touch.began() || touch.ended() || touch.cancelled()) setPressed(touch.began());
}

void HomeListItemRenderer::setPressed(bool pressed) {
    background->setColor(pressed ? PRESSED_COLOR : Colors::WHITE);
    picture->setFrameColor(background->color());
}

void HomeListItemRenderer::startRandomBuzz() {
    // Off stage nothing starts; `addedToStage` calls this again when the row returns.
    if (!isBehindHisFriend || !stage()) return;
    // Between 3 and 33 seconds, drawn anew for each wait, so that rows do not buzz in step.
    buzzTimer.setInterval(Millis(truncateToInt(randomBetween(3000, 33000))));
    buzzTimer.restart();
}

void HomeListItemRenderer::buzz() {
    // Leaving here also skips the hop whose end starts the next wait. A redraw or a return to the
    // stage can start one again.
    if (!showing()) return;
    SfxManager::play("BUZZ");
    hop(picture, pictureTop(), 0);
    hop(myCounter, middle(), 0.5).onComplete(this, &HomeListItemRenderer::startRandomBuzz);
    // Taking the picture's index puts the burst just behind it.
    const auto burst = friendContent->addChildAt(make<Burst>(), friendContent->childIndex(*picture));
    burst->setPosition(picture->bounds().center().x, middle());
}

void HomeListItemRenderer::onSwipe() {
    preventNextSelected = true;
    hideButton->setVisible(true);
    setSelected(false);
    Tween::to(friendContent, SLIDE_SECONDS, {prop::x(-hideButton->width())}).ease(Ease::QuartOut);
}

void HomeListItemRenderer::onHideTap() {
    // Set again because a swallowed selection may have cleared it, and a tap on the button should
    // not select the row.
    preventNextSelected = true;
    if (friendModel) friendModel->setHiddenFromHomeList(true);
}

void HomeListItemRenderer::setSelected(bool selected) {
    // Deselecting passes, so `onSwipe` can drop the selection right after it has set the flag.
    selected&& preventNextSelected ? swallowSelection() : BasicItemRenderer::setSelected(selected);
}

void HomeListItemRenderer::swallowSelection() {
    // Equal to the slide's target, so this holds once the slide has ended. A selection that comes
    // earlier is dropped and clears the flag.
    const bool slidOut = friendContent->x() == -hideButton->width();
    preventNextSelected = slidOut;
    if (!slidOut) return;
    Tween::to(friendContent, SLIDE_SECONDS, {prop::x(0)}).ease(Ease::QuartOut).onComplete(this, [this] {
        preventNextSelected = false;
        // Waits for the end of the slide, as the button is still partly in view until then.
        hideButton->setVisible(false);
    });
}

}  // namespace ui
