/*
 * Ties the background's fade and the pause of the wonders to the overlay's time on the stage,
 * through two signals connected in the constructor.
 */
#include "ui/overlays/OverlayView.h"

#include "logic/managers/game/WondersManager.h"

namespace ui {

OverlayView::OverlayView(uint32_t color1, uint32_t color2, double bgOpacity)
    : bg(add<GradientBackground>(color1, color2, bgOpacity)) {
    setSize(sW(), sH());
    // The overlay's own signals cannot outlive it.
    addedToStage.add(unowned, [this] { addedHandler(); });
    // The handler is virtual, so an override in a subclass runs instead.
    removedFromStage.add(unowned, [this] { removedHandler(); });
}

void OverlayView::addedHandler() {
    fadeIn(*bg, 0.3);
    WondersManager::pause();
}

void OverlayView::removedHandler() {
    WondersManager::resume();
}

void OverlayView::draw() {
    if (isInvalid(Invalid::SIZE)) coverWithMargin(*bg, sW(), sH());
}

}  // namespace ui
