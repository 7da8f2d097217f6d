/*
 * Tweens position, scale and rotation together while a separate tween fades the card.
 */
#include "ui/animations/CardFlight.h"

#include <numbers>

#include "logic/managers/app/SfxManager.h"
#include "ui/screens/HomeScreen.h"
#include "ui/utils/Views.h"

namespace ui {

void flyToCollection(DisplayObject& card, double delay, double fadeDelay) {
    const auto button = HomeScreen::collectionButtonPosition();
    // The button's position is global but the card's x and y belong to its parent, hence the
    // conversion. Without a button the card needs no parent here.
    const Point target = button ? card.parent()->globalToLocal(*button + Point{byCs(100), byCs(50)}) : card.position();
    Tween::to(&card, 0.4,
              {prop::x(target.x), prop::y(target.y), prop::scale(0.2), prop::rotation(-std::numbers::pi / 6)})
        .delay(delay)
        .ease(Ease::QuartOut)
        .onStart([] { SfxManager::play("CARD_COLLECT"); });
    fadeOut(card, 0.3).delay(fadeDelay);
}

}  // namespace ui
