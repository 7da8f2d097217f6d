/*
 * Runs growing and swelling as one timeline, whose end calls the override of `onWonderMissed`.
 */
#include "ui/overlays/wonders/patterns/Animation9.h"

namespace ui {

void Animation9::start() {
    placeUnseen({stageWidth / 2, stageHeight / 2});
    timeline({
        Tween::to(mainGraphic, 0.5, {prop::alpha(1), prop::scale(size_factor), prop::rotation(rotation)})
            .ease(Ease::ExpoInOut),
        Tween::to(mainGraphic, duration, {prop::scale(size_factor + 0.15)})
            .ease(Ease::Linear)
            .onComplete(this, &Animation9::onWonderMissed),
    });
}

// Delays the base class's miss until the graphic has shrunk away, and blocks touches meanwhile so
// that it cannot be caught late.
void Animation9::onWonderMissed() {
    if (!mainGraphic) return Animation::onWonderMissed();
    mainGraphic->setTouchable(false);
    // Names the base method outright, as a plain call would come back here.
    tween(0.5, {prop::alpha(0), prop::scale(0)}, Ease::ExpoInOut, {this, [this] { Animation::onWonderMissed(); }});
}

}  // namespace ui
