/*
 * Plays an exchange of gifts with the bot as a chain in which each stage starts the next. The
 * tapped first row sends its icon to the bot, the bot hands over a box, and the opened box reveals
 * a card. Once the card is in place, `luckTimer` sends a figure to the footer's counter at each
 * tick, until the last button stops it and dispatches `complete`. Everything but those figures
 * stands in `content`, whose y is settled in `initialize`, and later positions such as `boxRestY`
 * rely on it.
 */
#include "ui/overlays/welcome/WelcomeStep4.h"

#include <cmath>

#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "platform/core/Random.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/overlays/welcome/WelcomeGiftBox.h"
#include "ui/overlays/welcome/WelcomeItem.h"
#include "ui/overlays/welcome/WelcomeZorodBubble.h"

namespace ui {

namespace {

constexpr int ROW_COUNT = 10;
constexpr int ROWS_IN_SIGHT = 3;
// Added once per tick of `luckTimer`, so it is a rate per second just as long as that timer runs
// at 1000 ms.
constexpr double LUCK_PER_SECOND = 5;

// The regular item of the catalogue's family at that place; null beyond the last.
Ptr<GiftModel> regularItem(int family) {
    // A family takes one place for its regular item and one for each variation. With 4 variations,
    // family 2 begins at 2 * 5 = 10.
    const size_t index = static_cast<size_t>(family) * (VariationsManager::variations.size() + 1);
    return index < GiftsManager::items.size() ? GiftsManager::items[index] : nullptr;
}

double priceOutOfReach(int row) {
    // The spread grows with the row, from a base of 700: row 3 with a draw of 0.5 costs 3 * 0.5 *
    // 300 + 700 = 1150.
    return std::trunc(row * randomUnit() * 300 + 700);
}

}  // namespace

void WelcomeStep4::initialize() {
    // The first item costs exactly the luck that the footer shows now, and `sendGift` takes the
    // same amount off again.
    price = footer->getLuckValue();
    bot = content->addChild(makeCenteredImage("zorod_working"));
    bot->setPosition(stageWidth / 2, bot->height() / 2);
    title = content->addChild(makeHeadline(L("tutorial_18"), 58));
    body = content->addChild(makeBody(L("tutorial_20"), 60));
    body->setLeading(-byCs(8));
    placeBelow(*title, *bot, byCs(40));
    placeBelow(*body, *title, byCs(10));
    buildList();
    centerY(*content, stageHeight / 2);
    // Has to follow the centring, which sets the content's y. With a stage 1000 high and the
    // content at 150, the middle is at 350 in its space.
    boxRestY = stageHeight / 2 - content->y();
    playEntrance();
}

void WelcomeStep4::buildList() {
    const double rowHeight = byCs(WelcomeItem::HEIGHT);
    listWindow = content->add<Container>();
    listWindow->setClipRect({0, 0, stageWidth, ROWS_IN_SIGHT * rowHeight});
    listWindow->add<Quad>(stageWidth, 1, WelcomeItem::LINE_COLOR)->setTouchable(false);
    // The rows go in below the line, so that it stays in sight while they scroll under it.
    rows = listWindow->addChildAt(make<Container>(), 0);
    for (int i = 0; i < ROW_COUNT && regularItem(i); ++i) {
        const auto row = rows->add<WelcomeItem>();
        row->setWidth(stageWidth);
        row->setY(i * rowHeight);
        row->setData(regularItem(i), i == 0 ? price : priceOutOfReach(i), i != 0);
        if (i == 0) firstRow = row;
    }
    // The catalogue must have at least one item, or there is no first row to listen to.
    firstRow->clicked.addOnce(this, &WelcomeStep4::sendGift);
    placeBelow(*listWindow, *body, byCs(60));

    listFade = content->addChild(Assets::getImage("listGradient"));
    listFade->setTouchable(false);
    listFade->setX(-byCs(20));
    listFade->setWidth(stageWidth + byCs(40));
    alignBottom(*listFade, listWindow->bounds().bottom());
}

void WelcomeStep4::playEntrance() {
    // In the content's space the stage's top is at `-content->y()`. The bot's centre starts a full
    // height above that, so it is wholly out of sight.
    Tween::from(bot, 0.8, {prop::y(-content->y() - bot->height())}).ease(Ease::BackOut);
    grow(title, 0.7);
    grow(body, 0.8);
    // Touches are let in when the fade begins, at 2 s, while the rows still scroll until 5 s.
    touchableFrom(ui::fadeIn(*listWindow, 0.5).delay(2), listWindow);
    // The list starts at its end and scrolls back to the first row: with rows 100 high it goes
    // from 300 - 1000 = -700 to 0.
    Tween::from(rows, 3, {prop::y(listWindow->height() - rows->height())}).delay(2).ease(Ease::QuartInOut);
}

void WelcomeStep4::sendGift() {
    playTapSound();
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_SELECT_GIFT);
    footer->removeLuck(price);
    fadeOutAndRemove(*title, 0.1);
    fadeOutAndRemove(*body, 0.1).delay(0.05);
    fadeOutAndRemove(*listWindow, 0.1).delay(0.1);
    fadeOutAndRemove(*listFade, 0.1).delay(0.1);
    flyIconToBot();
}

void WelcomeStep4::flyIconToBot() {
    const auto icon = content->addChildAt(WelcomeItem::makeIcon(*regularItem(0)), 0);
    // The row's place is read in the same call that starts the list's fade, while the row is still
    // on the stage and can be converted.
    icon->setPosition(content->globalToLocal(firstRow->localToGlobal(firstRow->iconCenter())));
    Tween::to(icon, 0.75, {prop::x(bot->x()), prop::scale(1.5)}).ease(Ease::QuartInOut);
    // Separate tweens with different eases bend the path. The fall lasts longer, 1 s against 0.75
    // s, so the arrival hangs on it.
    Tween::to(icon, 1, {prop::y(bot->y())}).ease(Ease::QuartIn).onComplete(this, [this, arrived = icon.get()] {
        arrived->removeFromParent(true);
        showBubble();
        handOverBox();
        bounce(bot);
    });
}

void WelcomeStep4::showBubble() {
    bubble = content->add<WelcomeZorodBubble>();
    alignRight(*bubble, bot->bounds().x + byCs(25));
    alignBottom(*bubble, bot->y() - byCs(20));
    Tween::from(bubble, 0.5, {prop::y(bubble->y() + byCs(20)), prop::alpha(0)}).delay(1).ease(Ease::BackOut);
}

void WelcomeStep4::handOverBox() {
    giftBox = make<WelcomeGiftBox>();
    boxButton = content->addChildAt(make<Button>(giftBox), 0);
    // Gives the button its size before the pivot is taken from it.
    boxButton->validate();
    boxButton->alignPivot();
    boxButton->setPosition(bot->position());
    boxButton->setScale(0.15);
    boxButton->triggered.addOnce(this, &WelcomeStep4::openBox);
    // The box waits 2 s behind the bot, small and without touches, and can be tapped as soon as it
    // starts to move out.
    touchableFrom(Tween::to(boxButton, 0.8, {prop::y(boxRestY), prop::scale(1)}).delay(2).ease(Ease::ExpoOut),
                  boxButton);
}

void WelcomeStep4::openBox() {
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_GIFT_OPENED);
    bubble->removeFromParent(true);
    boxButton->setEnabled(false);
    boxButton->setTouchable(false);
    // A button fits its skin anew at each draw, which must not meet the box once it has come apart.
    boxButton->validate();
    giftBox->open();
    revealCard();
}

void WelcomeStep4::revealCard() {
    const CardOptions options{.sender = FriendBotsManager::zorodModel(), .count = 1, .fromWelcome = true};
    card = content->addChildAt(make<GiftsOpeningRecapViewItem>(regularItem(0), options), 0);
    card->alignPivot();
    card->setPosition(bot->x(), boxRestY + byCs(20));
    card->setScale(0.5);

    ui::fadeIn(*card, 0.2);
    Tween::to(card, 0.8, {prop::y(boxRestY)}).ease(Ease::QuartOut);
    // Both tweens move y, so this one is delayed by the full 0.8 s of the first. The card first
    // settles at the middle, then grows and ends 55 design pixels above it.
    Tween::to(card, 0.8, {prop::y(boxRestY - byCs(55)), prop::scale(1)})
        .delay(0.8)
        .ease(Ease::QuartInOut)
        .onComplete(this, [this] {
            showLuckRate();
            explainLuckRate();
        });
}

void WelcomeStep4::showLuckRate() {
    footer->lpsField->setText(numberToText(LUCK_PER_SECOND));
    footer->lpsField->setVisible(true);
    footer->lpsIcon->setVisible(true);
    ui::fadeIn(*footer->lpsField, 1);
    ui::fadeIn(*footer->lpsIcon, 1);
    luckTimer.tick.add(this, &WelcomeStep4::flyLuckToCounter);
    luckTimer.start();
}

// Call it when the card has reached its final place and scale, because the text and the button are
// stacked below it.
void WelcomeStep4::explainLuckRate() {
    body = content->addChild(makeBody(aroundLuck("tutorial_22", "tutorial_23"), 60));
    body->setLeading(-byCs(8));
    const auto button = content->addChild(makeButton(L("tutorial_19")));
    placeBelow(*body, *card, byCs(20));
    placeBelow(*button, *body, byCs(10));

    ui::fadeIn(*body, 1).delay(1);
    pop(button, 5000ms);
    button->triggered.addOnce(this, [this] {
        luckTimer.stop();
        footer->setVisible(false);
        complete.dispatch();
    });
}

void WelcomeStep4::flyLuckToCounter() {
    footer->pulse(footer->lpsIconContainer);

    const auto figure = makeLabel(numberToText(LUCK_PER_SECOND), Fonts::AVENIR_MEDIUM, 32, Footer::TEXT_COLOR);
    footer->lpsField->parent()->addChild(figure);
    figure->setTouchable(false);
    figure->setRotation(randomBetween(-0.25, 0.25));
    figure->setPosition(footer->lpsIconContainer->x() + byCs(50), footer->lpsField->y());

    Tween::to(figure, 0.4, {prop::y(figure->y() - byCs(140))}).ease(Ease::SineOut);
    // The target is read here, before the tween above has moved the figure, so it falls back to
    // the height it started from. With the steady move in x this makes an arc.
    Tween::to(figure, 0.4, {prop::y(figure->y())}).delay(0.4).ease(Ease::SineIn);
    Tween::to(figure, 0.8, {prop::x(footer->luckIconContainer->x() - byCs(80))}).ease(Ease::Linear);
    ui::fadeIn(*figure, 0.1);
    // Bound to the footer and not to the step, so a figure still in flight adds its luck even
    // after the step is done. It ends at 0.9 s, before the next tick sends another.
    fadeOut(*figure, 0.2).delay(0.7).onComplete(footer, [counter = footer.get(), faded = figure.get()] {
        faded->removeFromParent(true);
        counter->addLuck(LUCK_PER_SECOND);
    });
}

}  // namespace ui
