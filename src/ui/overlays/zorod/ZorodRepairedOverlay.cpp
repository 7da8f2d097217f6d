/*
 * Supplies the "repaired" chapter and a single button that leads to the gifts screen.
 */
#include "ui/overlays/zorod/ZorodRepairedOverlay.h"

#include "logic/managers/game/FriendBotsManager.h"
#include "ui/ViewController.h"
#include "ui/screens/HomeScreen.h"

namespace ui {

ZorodRepairedOverlay::ZorodRepairedOverlay() : ZorodOverlay({"repaired", "zorod_working", {0x2D686D, 0x455588}}) {}

void ZorodRepairedOverlay::addButtons() {
    const auto giftZorod = [this] {
        track("send_message");
        // Selected before the gifts screen opens, so that the bot is already the chosen friend
        // when it does.
        HomeScreen::selectedFriend = FriendBotsManager::zorodModel();
        ViewController::displayGiftsScreen();
        close();
    };
    addButton("zorod_repaired_3", {this, giftZorod});
}

}  // namespace ui
