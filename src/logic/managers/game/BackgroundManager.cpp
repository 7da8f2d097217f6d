/*
 * Follows the event loop's activate and deactivate signals and passes each switch on to the
 * managers. The foreground flag changes first, so whatever runs afterwards, including the
 * listeners of the change signal, already reads the new state. On Android the switch also changes
 * the stage quality.
 */
#include "logic/managers/game/BackgroundManager.h"

#include "kivsdk/Kiv.h"
#include "logic/Shell.h"
#include "logic/managers/app/PushNotificationManager.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/LuckManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/DeviceUtils.h"
#include "platform/core/EventLoop.h"

namespace logic {

namespace {

bool inForeground = true;

void setForeground(bool foreground) {
    inForeground = foreground;
    PushNotificationManager::setIsAppInForeground(foreground);
}

// The quality goes high, then medium after one second and high again after two, so it really
// changes twice while the pixel sweep runs.
void wakeFrozenScreen() {
    Shell::get().setStageQuality(StageQuality::High);
    loop().after(1s, [] { Shell::get().setStageQuality(StageQuality::Medium); });
    loop().after(2s, [] { Shell::get().setStageQuality(StageQuality::High); });
    Shell::get().sweepWakeUpPixel(5s);
}

void onDeactivate() {
    setForeground(false);
    LuckManager::deactivate();
    WondersManager::deactivate();
    GiftsManager::deactivate();
    FriendBotsManager::deactivate();
    FriendsManager::deactivate();
    BackgroundManager::change.dispatch();
    // Comes after the other managers and the change listeners, so what they alter while stopping
    // is done before SaveManager stops.
    SaveManager::deactivate();
    if (DeviceUtils::isAndroid()) Shell::get().setStageQuality(StageQuality::Medium);
}

void onActivate() {
    setForeground(true);
    // Without a player there is nothing to resume, but the flag, the screen and the change signal
    // are still handled.
    if (Kiv::me()) {
        GiftsManager::activate();
        LuckManager::activate();
        WondersManager::activate();
        FriendsManager::activate();
        FriendBotsManager::activate();
        SaveManager::activate();
    }
    if (DeviceUtils::isAndroid()) wakeFrozenScreen();
    BackgroundManager::change.dispatch();
}

}  // namespace

void BackgroundManager::init() {
    loop().activate.add(onActivate);
    loop().deactivate.add(onDeactivate);
}

bool BackgroundManager::appIsInForeground() {
    return inForeground;
}

bool BackgroundManager::soundsMuted() {
    // In the background this is true on Android and false on other systems; in the foreground it
    // is false everywhere.
    return !inForeground && DeviceUtils::isAndroid();
}

}  // namespace logic
