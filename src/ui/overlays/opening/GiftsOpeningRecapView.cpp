/*
 * Lays out the groups as cards below the sender, lets them rise, and flies them away on close. The
 * steps of init depend on their order: buildTopBlock records rewardLineBounds, placeCards puts the
 * filled grid below it, buildScroller measures the placed grid, and raiseCards needs the final
 * positions to tell which cards are on screen. A tap only dispatches an event; the owner then
 * calls close and keeps the view alive for the seconds it returns.
 */
#include "ui/overlays/opening/GiftsOpeningRecapView.h"

#include <algorithm>

#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/models/ChallengeModel.h"
#include "logic/models/FriendModel.h"
#include "logic/models/ItemModel.h"
#include "logic/utils/Lists.h"
#include "platform/controls/ScrollContainer.h"
#include "ui/animations/CardFlight.h"
#include "ui/animations/Confetti.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/graphics/Sunbeams.h"
#include "ui/overlays/opening/OpeningParts.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

using Card = GiftsOpeningRecapViewItem;

constexpr int MAX_COLUMNS = 4;
// Seconds from one card to the next, on the way in and on the way out.
constexpr double RISE_STEP = 0.1;
constexpr double FLIGHT_STEP = 0.03;

// An item above the player's level gives nothing yet.
double rewardOf(const GiftModel& gift) {
    // Challenges count whatever the player's level. A gift that is neither a challenge nor an item
    // counts as 0.
    if (const auto* challenge = dynamic_cast<const ChallengeModel*>(&gift)) return challenge->rewardLuck();
    const auto* item = dynamic_cast<const ItemModel*>(&gift);
    return item && item->levelMin <= ProfileManager::levelInt() ? item->rewardLps : 0;
}

// New groups come first, and the higher id leads within each part: new 3, old 9 and new 5 become
// 5, 3, 9.
bool comesBefore(const RecapGroup& a, const RecapGroup& b) {
    return a.isNew != b.isNew ? a.isNew : a.gift->id() > b.gift->id();
}

}  // namespace

// The children are added in the order in which the members are declared, which also stacks them:
// sunbeams at the back, scroller in front. Moving a declaration would change what covers what.
GiftsOpeningRecapView::GiftsOpeningRecapView(Ptr<FriendModel> sender, std::vector<RecapGroup> items, bool isChallenges)
    : sender(std::move(sender)),
      items(std::move(items)),
      isChallenges(isChallenges),
      sunbeams(add<Sunbeams>()),
      topBlock(add<Container>()),
      confetti(add<Confetti>()),
      scroller(add<ScrollContainer>()),
      grid(scroller->content().add<Container>()) {
    setSize(sW(), sH());
}

void GiftsOpeningRecapView::init() {
    buildTopBlock();
    buildCards();
    placeCards();
    buildScroller();
    raiseCards();
    sunbeams->show(0.1);
    SfxManager::play(isChallenges ? "CHALLENGE_OPEN_RECAP" : "GIFT_OPEN");
}

void GiftsOpeningRecapView::buildTopBlock() {
    const auto [picture, name] = addSender(*topBlock, sender, byCs(5));
    const auto rewardLine = topBlock->addChild(makeRewardLine());
    centerX(*rewardLine, width() / 2);
    placeBelow(*rewardLine, *name, byCs(20));
    // Kept for placeCards and close, and taken before the line starts to rise.
    rewardLineBounds = rewardLine->bounds();

    if (sender->isSmartMatchFriend && sender->sent() == 0) {
        const auto origin = topBlock->addChild(makeLabel(L("via_smart_match"), Fonts::AVENIR_ROMAN, 26, 0xCCCCCC));
        centerX(*origin, width() / 2);
        origin->setY(name->y() + byCs(36));
        riseIn(*origin, 0.25);
    }
    riseIn(*picture, 0);
    riseIn(*name, 0.2);
    riseIn(*rewardLine, 0.4);
    // For a mysterious sender the block is hidden but still built, since its bounds are needed
    // later.
    topBlock->setVisible(!sender->isMysterious);
}

Ptr<Container> GiftsOpeningRecapView::makeRewardLine() const {
    const double total = totalReward();
    const auto line = make<Container>();
    const auto amount = line->addChild(makeLabel("+" + shortAmount(total) + " ", Fonts::AVENIR_MEDIUM, 34));
    const auto unit =
        line->addChild(isChallenges ? Assets::getLocalizedLuckIcon(true) : Assets::getLocalizedLpsIcon(true));
    placeRightOf(*unit, *amount);
    centerY(*unit, amount->height() / 2);
    // With nothing to gain the line is hidden, yet it is still returned and keeps its place in the
    // layout.
    line->setVisible(total > 0);
    return line;
}

double GiftsOpeningRecapView::totalReward() const {
    // Each copy counts: three gifts worth 50 and one worth 200 make 350.
    return sumOf(items, [](const RecapGroup& group) { return rewardOf(*group.gift) * group.count; });
}

void GiftsOpeningRecapView::buildCards() {
    const double columnStep = byCs(Card::WIDTH + GAP_X);
    const double rowStep = byCs(Card::HEIGHT + GAP_Y);
    // Taking off one gap leaves a margin on both sides. If a card were 130 wide, a step would be
    // 150, and a width of 460 would give (460 - 20) / 150 = 2.9, so 2 columns. The lower limit of
    // 1 also keeps the division below from dividing by zero.
    const int columns = std::clamp(truncateToInt((width() - byCs(GAP_X)) / columnStep), 1, MAX_COLUMNS);

    // Sorting comes first because a card's place follows from its index: in 4 columns, index 5
    // lands in row 1, column 1.
    std::ranges::stable_sort(items, comesBefore);
    for (const auto& [gift, count, isNew] : items) {
        const auto [row, column] = std::div(static_cast<int>(cards.size()), columns);
        cards.push_back(grid->add<Card>(gift, CardOptions{.sender = sender, .count = count, .isNew = isNew}));
        cards.back()->setPosition(column * columnStep, row * rowStep);
    }
}

void GiftsOpeningRecapView::placeCards() {
    const double halfCard = byCs(Card::HEIGHT / 2);
    centerX(*grid, width() / 2);
    grid->setY(roundHalfUp(rewardLineBounds.bottom()) + byCs(40));
    sunbeams->setPosition(width() / 2, grid->y() + halfCard);
    // With no top block to see, the middle of the first row goes to the middle of the screen.
    if (sender->isMysterious) grid->setY(roundHalfUp(height() / 2) - halfCard);
}

void GiftsOpeningRecapView::buildScroller() {
    scroller->setSize(width(), height());
    scroller->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Stays off until raiseCards turns it on, so that a scroll or tap cannot disturb the cards'
    // entrance.
    scroller->setEnabled(false);
    scroller->scroll.add(
        this, [this] { topBlock->setAlpha(std::clamp(1 - scroller->verticalScrollPosition() / byCs(100), 0.0, 1.0)); });

    // It also keeps room below the last row, and keeps the content as long while the cards fly away.
    const auto catcher = scroller->content().addChild(makeTapCatcher());
    catcher->setHeight(std::max(height(), grid->bounds().bottom() + byCs(100)));
    catcher->triggered.add(this, [this] { dispatchEvent("close"); });
}

void GiftsOpeningRecapView::raiseCards() {
    double delay = RISE_STEP;
    for (const auto& card : cards) {
        // Cards are in row order, so once one lies below the screen, the rest do too. They neither
        // rise nor lengthen the wait.
        if (grid->y() + card->y() >= height()) break;
        card->animateUp(delay);
        delay += RISE_STEP;
    }
    // Three visible cards start at 0.1, 0.2 and 0.3 seconds, and scrolling is enabled at 0.4 + 0.6
    // = 1 second.
    Tween::delayedCall(delay + 0.6, this, [this] { scroller->setEnabled(true); });
}

double GiftsOpeningRecapView::close() {
    scroller->stopScrolling();
    // The scroll handler also sets the top block's alpha and would work against the fade below.
    scroller->scroll.removeAll(this);
    // Inside the top block, the confetti fades along with it.
    topBlock->addChild(confetti);
    fadeOut(*topBlock, 0.1).ease(Ease::ExpoOut);
    Tween::to(sunbeams, 0.1, {prop::alpha(0), prop::y(rewardLineBounds.y - byCs(20))}).delay(0.2);

    double delay = 0;
    for (const auto& card : cards) {
        flyToCollection(*card, delay, delay + 0.05);
        delay += FLIGHT_STEP;
    }
    // Cards off screen count as well, so ten cards take 0.3 + 10 * 0.03 = 0.6 seconds.
    return 0.3 + delay;
}

}  // namespace ui
