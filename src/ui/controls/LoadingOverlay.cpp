/*
 * Fades the overlay in over 0.1 seconds when it reaches the stage, and fits the veil and the
 * spinner to its size at each draw.
 */
#include "ui/controls/LoadingOverlay.h"

#include "ui/graphics/LoadingAnimation.h"

namespace ui {

LoadingOverlay::LoadingOverlay() : spinner(add<LoadingAnimation>()) {}

void LoadingOverlay::init() {
    addedToStage.add(this, [this] { fadeIn(*this, 0.1); });
}

void LoadingOverlay::setWithBackground(bool withBackground) {
    veil->setAlpha(withBackground ? 0.15 : 0);
}

void LoadingOverlay::draw() {
    veil->setSize(width(), height());
    spinner->setPosition(width() / 2, height() / 2);
}

}  // namespace ui
