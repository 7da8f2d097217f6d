/*
 * Starts the tutorial once the app is in the foreground, and records its end before telling the
 * listeners.
 */
#include "ui/overlays/welcome/WelcomeManager.h"

#include "logic/assets/Assets.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "ui/ViewController.h"

namespace ui {

void WelcomeManager::init() {
    if (!BackgroundManager::appIsInForeground()) {
        // init itself is the handler, so the state is tested again at the next change.
        BackgroundManager::change.addOnce(init);
        return;
    }
    Assets::loadWelcomeAtlas();
    ViewController::displayWelcomeScreen();
}

void WelcomeManager::setWelcomeAsComplete() {
    ProfileManager::setSkipTutorial(true);
    complete.dispatch();
}

}  // namespace ui
