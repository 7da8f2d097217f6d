/*
 * Supplies the "broken" chapter, and adds a repair button below the two friend buttons.
 */
#include "ui/overlays/zorod/ZorodBrokenOverlay.h"

#include "logic/managers/app/MessageManager.h"
#include "logic/managers/game/FriendBotsManager.h"

namespace ui {

ZorodBrokenOverlay::ZorodBrokenOverlay() : ZorodOverlay({"broken", "zorod_broken", {0x153435, 0x171D2E}}) {}

void ZorodBrokenOverlay::addButtons() {
    const auto messageFriends = [this] {
        track("send_message");
        MessageManager::sendMessageToAnyFriend();
    };
    const auto repair = [this] {
        FriendBotsManager::repairZorod();
        // Leaves by way of `skip`, so a repair is tracked as "skip" too.
        skip();
    };
    addFriendButtons({this, messageFriends});
    // Must follow the friend buttons: the order of the calls gives it the third place, with its
    // own colour and wider gap.
    addButton("zorod_broken_3", {this, repair});
}

void ZorodBrokenOverlay::skip() {
    track("skip");
    close();
}

}  // namespace ui
