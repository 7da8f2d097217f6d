#pragma once

#include "ui/popups/PopupView.h"

namespace ui {

// Shows full-screen popups one at a time, in the order in which they were asked for.
//
//     PopupManager::showPopup({.contentImage = Assets::getImage("phoenix_egg_big"), .titleHtmlText = "Phoenix"});
class PopupManager {
public:
    // Answers the new view, which the caller adds to its root and so keeps alive.
    static Ptr<PopupView> init();
    static Ptr<PopupView> view();
    static void setSize(double width, double height);

    static void showPopup(PopupOptions popup);
    static void hideCurrentPopup(bool animate = true);
};

}  // namespace ui
