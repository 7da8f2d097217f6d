/*
 * Lays the white ground at the bottom at each showing and turns the stage signals into the added()
 * and removed() hooks. draw() sizes things only when the size is invalid, so displayLoading()
 * invalidates it for the overlay's sake.
 */
#include "ui/screens/AppScreen.h"

#include "ui/controls/LoadingOverlay.h"

namespace ui {

AppScreen::AppScreen() {
    whiteBg->setBlending(false);
    whiteBg->setTouchable(false);
    // The screen's own signals cannot outlive it.
    addedToStage.add(unowned, [this] {
        addChildAt(whiteBg, 0);
        added();
    });
    removedFromStage.add(unowned, [this] { removed(); });
}

void AppScreen::draw() {
    if (!sizeInvalid()) return;
    whiteBg->setSize(width(), height());
    if (loadingOverlay) loadingOverlay->setSize(width(), height());
}

void AppScreen::displayLoading() {
    if (!loadingOverlay) loadingOverlay = make<LoadingOverlay>();
    addChild(loadingOverlay);
    invalidateSize();
}

void AppScreen::hideLoading() {
    removeChild(loadingOverlay);
}

}  // namespace ui
