/*
 * Builds a card once, in its constructor, from the collectible and the options. The size is set
 * first because the parts are placed by width() and height(), and the order of the calls is the
 * order of stacking. All parts go into content, so that animateUp() can move them while the card
 * itself stays put.
 */
#include "ui/controls/GiftsOpeningRecapViewItem.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/models/FriendModel.h"
#include "logic/models/ItemModel.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

// The cast limits the lock to items: another kind of collectible is not locked, whatever its
// minimum level.
bool isLockedItem(const Collectible& gift) {
    return dynamic_cast<const ItemModel*>(&gift) && gift.regularLevelMin() > ProfileManager::levelInt();
}

}  // namespace

GiftsOpeningRecapViewItem::GiftsOpeningRecapViewItem(Ptr<Collectible> collectible, const CardOptions& options)
    : gift(std::move(collectible)), isNew(options.isNew) {
    const bool fromMysterious = options.sender && options.sender->isMysterious;
    // Also decides the picture's place. A count of 3 from a mysterious sender gives no tab, and
    // the picture starts at 80 rather than 60.
    const bool showsCount = options.count != 0 && !options.fromWelcome && !fromMysterious;

    setSize(byCs(WIDTH), byCs(HEIGHT));
    addBackground(options);
    addPicture(byCs(showsCount ? 60 : 80), options.greydOut);
    addName(options);
    if (options.showIfLocked && !options.isSocialImage && isLockedItem(*gift)) addLockedLine();
    if (gift->variation()) addStroke();
    if (isNew && !options.fromWelcome) addNewBadge();
    if (showsCount) addCountTab(options.count);
}

void GiftsOpeningRecapViewItem::addBackground(const CardOptions& options) {
    const auto background = content->addChild(Assets::get9ScaleImage("coll_item_list_bgOff"));
    background->setSize(width(), height());
    if (options.greydOut) background->setColor(0xE9E9E9);
    if (options.fromWelcome || options.isSocialImage) {
        // With both flags set, the welcome value of 0.4 wins.
        background->setFilter(Filter::dropShadow(byCs(3), 0.785, Colors::BLACK, options.fromWelcome ? 0.4 : 0.2));
    }
}

void GiftsOpeningRecapViewItem::addPicture(double top, bool silhouette) {
    const auto picture = content->add<CollectibleAsset>(gift->assetSD());
    // With a side of 170 the picture ends at 230 or 250, above the name, which starts at 260 or
    // lower.
    picture->setSize(byCs(170), byCs(170));
    centerX(*picture, width() / 2);
    picture->setY(top);
    if (silhouette) picture->setFilter(Filter::contrast(-1));
}

void GiftsOpeningRecapViewItem::addName(const CardOptions& options) {
    const auto format = Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 24, Colors::GREY_DARK, Align::Center, -8);
    const auto name = content->add<TextField>(width() - byCs(8), byCs(80), options.greydOut ? "?" : gift->name, format,
                                              AutoSize::ShrinkToFit);
    name->setVerticalAlign(VAlign::Top);
    centerX(*name, width() / 2);
    name->setY(byCs(options.fromWelcome ? 290 : 260));
}

void GiftsOpeningRecapViewItem::addLockedLine() {
    const auto line = content->add<Container>();
    const auto icon = line->addChild(Assets::getLocalizedLpsIcon(true, 0xC2C2C2));
    const auto text = L("unlocks_from") + " " + std::to_string(gift->regularLevelMin());
    const auto label = line->addChild(makeLabel(text, Fonts::AVENIR_MEDIUM, 20, 0xADADAD));
    placeRightOf(*label, *icon, byCs(2));
    centerY(*label, icon->height() / 2);
    // Centred only after the label has its place beside the icon, since the line's width depends
    // on both.
    centerX(*line, width() / 2);
    alignBottom(*line, height() - byCs(16));
}

void GiftsOpeningRecapViewItem::addStroke() {
    const auto stroke = content->addChild(Assets::get9ScaleImage(VariationsManager::getStrokeImageIdForModel(*gift)));
    stroke->setSize(width(), height());
    // The stroke lies over the whole card and would otherwise take the touches meant for what is
    // below it.
    stroke->setTouchable(false);
}

void GiftsOpeningRecapViewItem::addNewBadge() {
    alignRight(*content->addChild(Assets::getImage("CardNewBadge_" + LocalizationManager::localeID())), width());
}

void GiftsOpeningRecapViewItem::addCountTab(int count) {
    const auto tab = content->add<Container>();
    const double tabWidth = tab->addChild(Assets::getImage("card_count_bg"))->width();
    tab->add<TextField>(tabWidth, byCs(38), "x" + std::to_string(count),
                        Assets::getLabelFactory(Fonts::AVENIR_HEAVY, 20), AutoSize::ShrinkToFit);
    tab->setTouchable(false);
    centerX(*tab, width() / 2);
    // Starts at the card's bottom edge, so the tab lies outside the size set in the constructor.
    tab->setY(height());
}

void GiftsOpeningRecapViewItem::animateUp(double delay, Callback<> callback) {
    // Takes effect at once, not after the delay, so the card waits below until its turn comes.
    content->setY(sH());
    Tween::to(content, 0.6, {prop::y(0)}).delay(delay).ease(Ease::ExpoOut).onComplete(std::move(callback));
}

}  // namespace ui
