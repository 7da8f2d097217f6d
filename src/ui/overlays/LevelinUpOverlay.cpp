/*
 * Stacks the picture, the level line, the titles and the unlocked item in `content`, then centres
 * that container by the height they reached. The picture must come first, since the other steps
 * measure from it, and `addTitles` hands its lower edge to `addUnlocked`. The number and the title
 * change at the same moment, through `turnInto`. A tap gesture, enabled after a delay, leads to
 * `onTap`, which may pass the background on to a popup before it closes the overlay.
 */
#include "ui/overlays/LevelinUpOverlay.h"

#include "logic/AppConstants.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "platform/display/Gestures.h"
#include "ui/animations/Confetti.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/graphics/Sunbeams.h"
#include "ui/popups/PopupManager.h"

namespace ui {
namespace {

constexpr uint32_t PHOENIX_RING_COLOR = 0xEB4745;

// The timeline, in seconds.
constexpr double LEVEL_LINE_AT = 0.2;
constexpr double TITLE_AT = 0.4;
constexpr double TURN_AT = 0.9;
constexpr double CONFETTI_AT = 1.2;
constexpr double REVEAL_AT = 1.6;
constexpr double TAPS_FROM = 2;

// The new text comes up from that far below, and pushes the old one out of its place.
void turnInto(Label& oldText, Label& newText, double distance) {
    // Works out the target from the text's y at the time of the call, not at the time the tween
    // starts.
    const auto rise = [distance](Label& text, double alpha) {
        Tween::to(&text, 0.7, {prop::y(text.y() - distance), prop::alpha(alpha)}).delay(TURN_AT).ease(Ease::QuadInOut);
    };
    // Must precede `rise`, which reads this y. With the old text at 0 and a distance of 50, the
    // new one travels from 50 to 0 and the old one from 0 to -50.
    newText.setY(oldText.y() + distance);
    newText.setAlpha(0);
    rise(oldText, 0);
    rise(newText, 1);
}

// One id field serves both gifts and wonders, and gifts are tried first. `addUnlocked` takes a
// null answer to mean that there is nothing to show.
Ptr<Collectible> unlockedAt(const LevelModel& level) {
    if (const auto gift = GiftsManager::getGiftById(level.unlockedGiftId)) return gift;
    return WondersManager::getWonderModelById(level.unlockedGiftId);
}

// The caption follows the runtime type of the item. Whatever is neither a phoenix item nor a
// wonder gets the third text.
std::string captionOf(const Collectible& unlocked) {
    if (dynamic_cast<const ItemPhoenixModel*>(&unlocked)) return L("home_level_up_2");
    return L(dynamic_cast<const WonderModel*>(&unlocked) ? "home_level_up_4" : "home_level_up_3");
}

}  // namespace

// `isPhoenixing` reads the two level members, not the parameters, which have been moved from by
// then. It therefore has to stay declared after them in the class.
LevelinUpOverlay::LevelinUpOverlay(Ptr<LevelModel> previous, Ptr<LevelModel> current)
    : OverlayView(0x2D686E, 0x2F375C),
      previousLevel(std::move(previous)),
      currentLevel(std::move(current)),
      isPhoenixing(ProfileManager::phoenix() > 0 && previousLevel->levelInt == LevelsManager::levelsCount() &&
                   currentLevel->levelInt == 1) {}

void LevelinUpOverlay::init() {
    addPicture();
    addLevelLine();
    const double contentHeight = addUnlocked(addTitles());
    // Only the height needs measuring, because the parts are already centred on the container's x
    // of 0.
    content->setPosition(roundHalfUp(width() / 2), roundHalfUp((height() - contentHeight) / 2));
    add<Confetti>(CONFETTI_AT);
    SfxManager::play("LEVEL_UP");

    // The gesture listens on the stage rather than on this overlay, so it has to be switched on
    // and off by hand.
    tapGesture = make<TapGesture>(Stage::current());
    tapGesture->setEnabled(false);
    tapGesture->recognized.add(this, &LevelinUpOverlay::onTap);
    Tween::delayedCall(TAPS_FROM, this, [this] { tapGesture->setEnabled(true); });
}

void LevelinUpOverlay::addPicture() {
    // Added before the picture so that the beams lie behind it. Their y is set further down, once
    // the picture's height is known.
    const auto sunbeams = content->add<Sunbeams>();
    picture = content->add<CircledProfilePicture>(
        ProfileManager::meModel, isPhoenixing ? PHOENIX_RING_COLOR : CircledProfilePicture::DEFAULT_COLOR);
    picture->setX(-roundHalfUp(picture->width() / 2));
    picture->animateCircle(1, 1);
    riseIn(*picture, 0);
    sunbeams->setY(picture->height() / 2);
    sunbeams->show(REVEAL_AT);
}

void LevelinUpOverlay::addLevelLine() {
    const auto line = content->add<Container>();
    const auto addText = [&](const std::string& text) {
        return line->addChild(makeLabel(text, Fonts::AVENIR_MEDIUM, 64));
    };
    const auto word = addText(L("home_level_up_1"));
    const auto oldNumber = addText(std::to_string(previousLevel->levelInt));
    const auto newNumber = addText(std::to_string(currentLevel->levelInt));
    placeRightOf(*oldNumber, *word, byCs(10));
    newNumber->setX(oldNumber->x());
    // Centred by the right edge of the new number, so the line sits in the middle after the change
    // even if the digits differ, as from 9 to 10.
    line->setPosition(-roundHalfUp(newNumber->bounds().right() / 2), picture->height() + byCs(20));
    riseIn(*line, LEVEL_LINE_AT);
    // Moves the numbers inside the line, while `riseIn` is applied to the line itself.
    turnInto(*oldNumber, *newNumber, byCs(50));
}

double LevelinUpOverlay::addTitles() {
    const auto addTitle = [this](const LevelModel& level) {
        const auto title = content->addChild(makeLabel(level.name, Fonts::AVENIR_BOOK, 36, Colors::ORANGE));
        shrinkToWidth(*title, width() - byCs(40));
        centerX(*title, 0);
        title->setY(picture->height() + byCs(110));
        return title;
    };
    const auto oldTitle = addTitle(*previousLevel);
    const auto newTitle = addTitle(*currentLevel);
    turnInto(*oldTitle, *newTitle, byCs(30));
    riseIn(*oldTitle, TITLE_AT);
    // Measured after `turnInto` has lowered the new title by `byCs(30)`, so the answer includes
    // that distance.
    return newTitle->bounds().bottom();
}

double LevelinUpOverlay::addUnlocked(double top) {
    auto unlocked = unlockedAt(*currentLevel);
    // Without an item the content ends at the titles, and the centring in `init` uses their edge.
    if (!unlocked) return top;
    // On a return to the first level, the phoenix item for the current tier takes the place of
    // what that level unlocks.
    if (isPhoenixing) unlocked = make<ItemPhoenixModel>(std::to_string(ProfileManager::phoenix()));

    const auto block = content->add<Container>();
    const auto asset = block->add<CollectibleAsset>(unlocked->assetSD());
    asset->setSize(byCs(160), byCs(160));
    const auto caption = block->addChild(makeLabel(captionOf(*unlocked), Fonts::AVENIR_MEDIUM, 24, 0xBDBDBD));
    placeBelow(*caption, *asset, byCs(10));
    const auto name = block->addChild(makeLabel(unlocked->name, Fonts::AVENIR_MEDIUM, 36));
    shrinkToWidth(*name, width() - byCs(40));
    name->setY(caption->y() + byCs(30));
    // Done last, when the sizes of the asset and the name are final.
    for (const auto& part : block->children()) centerX(*part, 0);

    block->setY(top + byCs(150));
    fadeIn(*block, 2).delay(REVEAL_AT).ease(Ease::Linear);
    return block->bounds().bottom();
}

void LevelinUpOverlay::onTap() {
    // One tap is enough: a second must not show the popup or start the fade again.
    tapGesture->setEnabled(false);
    // The popup goes first, because it takes the background out of the overlay before `close`
    // fades the rest.
    if (ProfileManager::levelInt() == AppConstants::DAILY_BOOST_LEVEL_MIN) showDailyBoostPopup();
    close();
}

void LevelinUpOverlay::showDailyBoostPopup() {
    content->setVisible(false);
    // The popup may have to wait its turn, and the background must not be disposed with this overlay meanwhile.
    removeChild(bg);
    PopupManager::showPopup({.background = bg,
                             .contentImage = Assets::getImage("popup_dailyboost"),
                             .titleHtmlText = L("daily_boost_1"),
                             .primaryHtmlText = L("daily_boost_2") + " ",
                             .secondaryHtmlText = L("daily_boost_3"),
                             .fadeContentOnly = true});
}

void LevelinUpOverlay::close() {
    setTouchable(false);
    picture->dispose();
    // Lets the wonders go on at the tap instead of after the fade. `removedHandler` calls this
    // again when the overlay leaves the stage.
    WondersManager::resume();
    fadeOut(*this, 0.3).onComplete(this, [this] {
        GameManager::inviteToRateIfNeeded();
        removeFromParent(true);
    });
}

}  // namespace ui
