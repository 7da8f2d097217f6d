/*
 * Shows the family left in CollectionScreen::selectedCollectible, which must be set before the
 * screen is added. added() takes it over and builds the cards, and draw() then builds the heading,
 * whose height decides where the cards begin. A change of wonders or badges rebuilds the heading
 * but not the cards. While a card is zoomed, the list takes no touches and the wonders are paused,
 * until the overlay leaves the stage.
 */
#include "ui/screens/CollectionDetailsScreen.h"

#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "logic/utils/StringUtil.h"
#include "nativeExtensions/Share.h"
#include "platform/controls/ScrollContainer.h"
#include "ui/ViewController.h"
#include "ui/controls/CollectionDetailsItem.h"
#include "ui/controls/Footer.h"
#include "ui/overlays/CollectionDetailsOverlay.h"
#include "ui/screens/CollectionScreen.h"
#include "ui/utils/NativeSharingManager.h"

namespace ui {
namespace {

// Design pixels.
constexpr double DESCRIPTION_WIDTH = 420;
constexpr double CARD_GAP = 24;
constexpr double ROW_GAP = 70;  // The counts hang in it.
constexpr double BOTTOM_ROOM = 150;

// The phoenixes are made here, new at each call, with the ids "1" up to PHOENIXES_MAX. Any other
// family comes from VariationsManager.
CollectibleList membersOf(const Collectible& model) {
    if (!dynamic_cast<const ItemPhoenixModel*>(&model)) return VariationsManager::getAllCollectibles(model);
    CollectibleList phoenixes;
    for (int tier = 1; tier <= AppConstants::PHOENIXES_MAX; ++tier) {
        phoenixes.push_back(make<ItemPhoenixModel>(std::to_string(tier)));
    }
    return phoenixes;
}

Ptr<Container> makeLpsLine(double lps, bool withBonus) {
    auto line = make<Container>();
    const auto icon = line->addChild(Assets::getLocalizedLpsIcon());
    icon->setScale(0.65);
    const auto text = "+" + StringUtil::getTruncatedNumberString(lps);
    const auto value = line->addChild(makeLabel(text, Fonts::AVENIR_BLACK, 30, Colors::GREEN));
    placeRightOf(*value, *icon, byCs(6));
    if (withBonus) {
        const auto bonus = line->addChild(Assets::getImage("footer_dailyBoost"));
        bonus->setScale(0.8);
        placeRightOf(*bonus, *value, byCs(6));
    }
    for (const auto& part : line->children()) centerY(*part, icon->height() / 2);
    return line;
}

}  // namespace

void CollectionDetailsScreen::init() {
    whiteBg->setColor(Colors::BACKDROP);
    buildHeaderStrip();
    scrollContainer = content->add<ScrollContainer>();
    scrollContainer->setHorizontalScrollPolicy(ScrollPolicy::Off);
    heading = scrollContainer->content().add<Container>();
    cards = scrollContainer->content().add<Control>();

    if (nativeExtensions::Share::instance().isSupported()) {
        const auto shareButton = makeImageButton("header_share_btn", HEADER_HEIGHT);
        // The button is built once, but the model is read at the tap, so it shares the family now
        // on show.
        shareButton->triggered.add(this, [this] { NativeSharingManager::shareFamily(model); });
        header->setRightItems({shareButton});
    }
    invalidateOn(WondersManager::wondersChange, Invalid::DATA);
    invalidateOn(GiftsManager::collectiblesToBadgeChange, Invalid::DATA);
}

void CollectionDetailsScreen::buildHeaderStrip() {
    const auto strip = content->add<Container>();
    // The strip reaches up by top() and is clipped to that height, so the picture does not show
    // behind the cards.
    strip->setY(-top());
    strip->setClipRect({0, 0, sW(), top()});
    const auto picture = strip->addChild(Assets::getImage(Assets::backgroundName("collection_bg")));
    picture->setScale(Assets::contentScale());
    // Widens the picture only when it is too narrow: on a screen of 640, one of 600 grows to 640,
    // while one of 700 stays and overhangs by 30 at each side.
    picture->setWidth(std::max(picture->width(), sW()));
    centerX(*picture, sW() / 2);
}

void CollectionDetailsScreen::added() {
    HeaderScreen::added();
    // Must come before buildCards(), which reads the members from the model.
    model = CollectionScreen::selectedCollectible;
    buildCards();
    scrollContainer->stopScrolling();
    scrollContainer->setVerticalScrollPosition(0);
    invalidateData();
}

void CollectionDetailsScreen::removed() {
    HeaderScreen::removed();
    // The family's badges go when the player leaves or zooms a card, not on arrival. The model is
    // still this showing's family here, as only the next added() replaces it.
    GiftsManager::removeCollectiblesToBadge(model);
}

void CollectionDetailsScreen::draw() {
    HeaderScreen::draw();
    if (!dataInvalid() && !sizeInvalid()) return;
    scrollContainer->setSize(width(), height() - top() - Footer::headerHeight());
    heading->setX(roundHalfUp(width() / 2));
    // buildHeading() makes the whole heading anew and answers the y for the cards. Their width is
    // already known from buildCards().
    cards->setPosition(roundHalfUp((width() - cards->width()) / 2), roundHalfUp(buildHeading()));
}

// The first card stands alone, and the others go two to a row.
void CollectionDetailsScreen::buildCards() {
    const double columnStep = byCs(CollectionDetailsItem::WIDTH) + byCs(CARD_GAP);
    const double rowStep = byCs(CollectionDetailsItem::HEIGHT) + byCs(ROW_GAP);
    cards->removeChildren(true);
    for (const auto& member : membersOf(*model)) {
        // The number of cards so far is the place of the next. Place 0 gets column 0.5 and row 0,
        // midway between the columns. Place 1 gets column 0 and row 1, place 2 column 1 and row 1,
        // and place 3 column 0 and row 2.
        const int place = cards->numChildren();
        const double column = place == 0 ? 0.5 : (place + 1) % 2;
        const int row = (place + 1) / 2;
        const auto card = cards->add<CollectionDetailsItem>(member);
        card->setPosition(roundHalfUp(column * columnStep), row * rowStep);
        // The card owns this signal, so a shared pointer held in the handler would keep the card
        // alive. The raw one is turned into a shared one at the tap.
        card->triggered.add(this, [this, view = card.get()] { zoom(shared(view)); });
    }
    // Two columns are one step and one card wide. The height is measured from the last card, so
    // the family must have at least one member.
    cards->setSize(columnStep + byCs(CollectionDetailsItem::WIDTH),
                   cards->children().back()->bounds().bottom() + byCs(CARD_GAP) + byCs(BOTTOM_ROOM));
}

double CollectionDetailsScreen::buildHeading() {
    heading->removeChildren(true);
    const bool complete = model->isFamilyComplete();
    const auto name = heading->addChild(makeLabel(model->name, Fonts::KLINIC, 54, 0x2D2D2D));
    shrinkToWidth(*name, width() - byCs(40));
    // Holds for an incomplete family. A complete one has the diamond above its name, which then
    // moves below it, and the description follows the name either way.
    name->setY(byCs(60));
    if (complete) {
        const auto diamond = heading->addChild(Assets::getImage("coll_diamond"));
        diamond->setY(byCs(30));
        placeBelow(*name, *diamond, byCs(10));
    }
    const auto description =
        heading->addChild(makeLabel(model->description, Fonts::AVENIR_ROMAN, 26, Colors::GREY_DARK));
    description->setWidth(byCs(DESCRIPTION_WIDTH));
    description->setY(name->y() + byCs(80));

    const double cardsTop = addLuckLine(description->bounds().bottom(), complete);
    // Centring waits until the parts have their final widths.
    for (const auto& part : heading->children()) centerX(*part, 0);
    return cardsTop;
}

double CollectionDetailsScreen::addLuckLine(double top, bool complete) {
    const auto item = std::dynamic_pointer_cast<ItemModel>(model);
    if (!item) return top + byCs(50);

    if (ProfileManager::levelInt() < item->levelMin) {
        const auto text = L("asset_list_1") + " " + std::to_string(item->levelMin);
        heading->addChild(makeLabel(text, Fonts::AVENIR_HEAVY, 26, Colors::ORANGE))->setY(top + byCs(10));
        return top + byCs(80);
    }
    const auto line = heading->addChild(makeLpsLine(item->getLpS(), complete));
    line->setY(roundHalfUp(top) + byCs(20));
    return top + line->height() + byCs(60);
}

void CollectionDetailsScreen::zoom(const Ptr<CollectionDetailsItem>& card) {
    playTapSound();
    const auto overlay = ViewController::instance().add<CollectionDetailsOverlay>(card);
    // Touches and wonders come back through this signal, however the overlay is closed.
    overlay->removedFromStage.addOnce(this, &CollectionDetailsScreen::onZoomClosed);
    scrollContainer->stopScrolling();
    scrollContainer->setTouchable(false);
    WondersManager::pause();
    GiftsManager::removeCollectiblesToBadge(model);
}

void CollectionDetailsScreen::onZoomClosed() {
    scrollContainer->setTouchable(true);
    WondersManager::resume();
}

}  // namespace ui
