/*
 * Reports the popup's course to tracking under one event name and leads to the upgrades screen.
 * The four reports differ in their action: shown, clicked, ignored or purchased.
 */
#include "ui/popups/UpgradesInvitePopup.h"

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "ui/ViewController.h"

namespace ui {

namespace {

constexpr auto EVENT = "interstitial";

Json propertiesOf(const char* action) {
    return {{"type", "Fast Forward"}, {"action", action}};
}

}  // namespace

UpgradesInvitePopup::UpgradesInvitePopup(const std::string& text, int upgradeTabIdOnDisplay)
    : CardPopup(text, L("get_luck")), upgradeTabIdOnDisplay(upgradeTabIdOnDisplay) {}

void UpgradesInvitePopup::init() {
    CardPopup::init();
    TrackingManager::trackEvent(EVENT, propertiesOf("show"));
}

void UpgradesInvitePopup::act() {
    // The purchase report travels with the call as a record, since a tap on the popup buys nothing
    // yet.
    ViewController::displayUpgradesScreen(upgradeTabIdOnDisplay, TrackingRecord{EVENT, propertiesOf("purchased")});
    TrackingManager::trackEvent(EVENT, propertiesOf("click"));
}

void UpgradesInvitePopup::ignore() {
    TrackingManager::trackEvent(EVENT, propertiesOf("ignore"));
}

}  // namespace ui
