/*
 * Fills the card with the given goal text and a "more info" button, tracks each showing once the
 * card is built, and opens the guides in `act`.
 */
#include "ui/popups/GoalHelpPopup.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "platform/core/Host.h"
#include "platform/core/Settings.h"

namespace ui {

GoalHelpPopup::GoalHelpPopup(const std::string& text) : CardPopup(text, L("more_info")) {}

void GoalHelpPopup::init() {
    CardPopup::init();
    TrackingManager::trackEvent("goals help");
}

void GoalHelpPopup::act() {
    host().openUrl(settings().helpDesk + "/hc/en-us/sections/game-guides");
}

}  // namespace ui
