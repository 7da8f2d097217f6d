/*
 * Creates the whole celebration at once in `init` and leaves the pacing to tween delays, which
 * count from there. The row of small diamonds must be laid out before the parts that follow,
 * because its rectangle fixes the point where the large diamond and the sunbeams sit and the edge
 * below which the texts stack. The overlay cannot be closed early: the button goes in disabled,
 * and the end of the last text's fade enables it.
 */
#include "ui/overlays/FamilyCompleteOverlay.h"

#include <numbers>

#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "platform/core/Random.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/graphics/Sunbeams.h"

namespace ui {
namespace {

constexpr double FAN_SPAN = 78 * std::numbers::pi / 180;

// The timeline, in seconds.
constexpr double CARDS_RISE_AT = 0.5;
constexpr double CARDS_TURN_AT = 1.2;
constexpr double DIAMONDS_FALL_AT = 2;
constexpr double DIAMONDS_MERGE_AT = 2.5;
constexpr double LARGE_DIAMOND_AT = 3.2;
constexpr double SUNBEAMS_AT = 4;
constexpr double TEXTS_AT = 4.2;
constexpr double STAGGER = 0.05;

Filter softShadow(double alpha) {
    return Filter::dropShadow(byCs(3), 0.785, Colors::BLACK, alpha, 2);
}

Ptr<Label> makeText(const std::string& text, const char* font, double size, uint32_t color, double margins) {
    auto label = makeLabel(text, font, size, color);
    label->setWidth(sW() - byCs(margins));
    label->setFilter(softShadow(0.2));
    return label;
}

}  // namespace

FamilyCompleteOverlay::FamilyCompleteOverlay(Ptr<Collectible> regular)
    : OverlayView(0x2D686E, 0x2F375C), regular(std::move(regular)) {}

void FamilyCompleteOverlay::init() {
    // The family is looked up from the one member given, and its size also sets the number of
    // small diamonds.
    const auto family = VariationsManager::getAllCollectibles(*regular);
    const auto sunbeams = add<Sunbeams>();
    addFan(family);
    const Rect row = addSmallDiamonds(static_cast<int>(family.size()));
    addLargeDiamond(row.center());
    sunbeams->setPosition(row.center());
    sunbeams->show(SUNBEAMS_AT);
    addTexts(row.bottom());

    addChild(closeButton)->setEnabled(false);
    closeButton->triggered.add(this, &FamilyCompleteOverlay::close);
}

void FamilyCompleteOverlay::addFan(const CollectibleList& family) {
    // The cards turn about a point below the middle of the screen. Each card hangs in its holder
    // with its lower edge one card height above the holder's origin, so turning the holder swings
    // the card along an arc.
    const Point pivot{roundHalfUp(sW() / 2), roundHalfUp(sH() / 2) + byCs(240)};
    for (size_t place = 0; place < family.size(); ++place) {
        const auto holder = add<Container>();
        const auto card = holder->add<GiftsOpeningRecapViewItem>(family[place], CardOptions{.showIfLocked = false});
        card->setPosition(-card->width() / 2, -2 * card->height());

        // Each holder starts two screen heights down and slightly off to a side, then rises to the
        // common pivot as a loose stack.
        holder->setPosition(pivot + Point{randomBetween(-byCs(30), byCs(30)), 2 * sH()});
        Tween::to(holder, 0.7, {prop::x(pivot.x), prop::y(pivot.y)})
            .delay(CARDS_RISE_AT + STAGGER * place)
            .ease(Ease::QuartOut);
        // Each card gets an equal share of the span and points to the middle of its share. Three
        // cards turn to -26, 0 and 26 degrees, and a single card stays upright.
        Tween::to(holder, 0.7, {prop::rotation(FAN_SPAN * ((place + 0.5) / family.size() - 0.5))})
            .delay(CARDS_TURN_AT)
            .ease(Ease::ExpoInOut)
            .onStart(card, [view = card.get()] { view->setFilter(softShadow(0.1)); });
    }
}

Rect FamilyCompleteOverlay::addSmallDiamonds(int count) {
    const auto row = add<Container>();
    for (int place = 0; place < count; ++place) {
        const auto diamond = row->addChild(Assets::getImage("coll_bullet_owned_big"));
        diamond->setX(place * (diamond->width() + byCs(25)));
    }
    centerX(*row, sW() / 2);
    row->setY(roundHalfUp(sH() / 2));

    // Taken while the diamonds are still spread out at rest. The callers need this layout, not the
    // one that the tweens below lead to.
    const Rect area = row->bounds();
    for (int turn = 0; turn < count; ++turn) {
        // Runs from the last diamond to the first, so the rightmost one falls first.
        const auto diamond = row->childAt(count - 1 - turn);
        Tween::from(diamond, 0.5, {prop::alpha(0), prop::y(-byCs(50))})
            .delay(DIAMONDS_FALL_AT + STAGGER * turn)
            .ease(Ease::BackOut);
        // The target is in the row's own coordinates and puts each diamond in its middle. The
        // merge ends at 2.5 + 0.7 = 3.2 seconds, just when the large diamond begins to appear.
        Tween::to(diamond, 0.7, {prop::x((area.width - diamond->width()) / 2)})
            .delay(DIAMONDS_MERGE_AT)
            .ease(Ease::QuartIn);
    }
    return area;
}

void FamilyCompleteOverlay::addLargeDiamond(Point center) {
    const auto diamond = addChild(makeCenteredImage("coll_diamond"));
    diamond->setPosition(center);
    diamond->setAlpha(0);
    diamond->setScale(3);
    Tween::to(diamond, 0.5, {prop::scale(1.5), prop::alpha(1)}).delay(LARGE_DIAMOND_AT).ease(Ease::SineOut);

    const auto wave = addChild(makeCenteredImage("footer_luck_wave"));
    wave->setPosition(center);
    wave->setScale(0);
    wave->setAlpha(0.5);
    // The wave grows from 3.3 to 3.8 seconds and fades from 3.4 to 3.8, so it is gone when it
    // reaches full size.
    Tween::to(wave, 0.5, {prop::scale(7)}).delay(LARGE_DIAMOND_AT + 0.1).ease(Ease::Linear);
    fadeOut(*wave, 0.4).delay(LARGE_DIAMOND_AT + 0.2);
}

void FamilyCompleteOverlay::addTexts(double top) {
    const std::string story = L("family_complete2") + " " + regular->name + "\n" + L("family_complete3");
    const std::pair<Ptr<DisplayObject>, double> partsAndGaps[] = {
        {makeText(L("family_complete1"), Fonts::KLINIC, 50, Colors::WHITE, 200), 50},
        {makeText(story, Fonts::AVENIR_MEDIUM, 32, 0xEEEEEE, 80), 20},
        {Assets::getImage("header_upgrades_btn_" + LocalizationManager::localeID()), 50},
        {makeText(L("family_complete4"), Fonts::AVENIR_MEDIUM, 30, Colors::WHITE, 80), 10},
    };
    double delay = TEXTS_AT;
    Tween lastFade;
    // `top` moves down to the lower edge of each part, so a gap counts from the part above. The
    // fades start at 4.2, 4.3, 4.4 and 4.5 seconds, and the last one ends at 5.
    for (const auto& [part, gap] : partsAndGaps) {
        centerX(*addChild(part), sW() / 2);
        part->setY(roundHalfUp(top + byCs(gap)));
        top = part->bounds().bottom();
        lastFade = fadeIn(*part, 0.5).delay(delay);
        delay += 0.1;
    }
    lastFade.onComplete(this, [this] { closeButton->setEnabled(true); });
}

void FamilyCompleteOverlay::close() {
    // Disabled first, so that a second tap during the fade cannot start another one and repeat the
    // invitation.
    closeButton->setEnabled(false);
    fadeOut(*this, 0.2).onComplete(this, [this] {
        GameManager::inviteToRateIfNeeded();
        removeFromParent(true);
    });
}

}  // namespace ui
