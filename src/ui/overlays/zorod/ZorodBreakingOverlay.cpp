/*
 * Supplies the "breaking" chapter to the base overlay and fills its column with the two friend
 * buttons.
 */
#include "ui/overlays/zorod/ZorodBreakingOverlay.h"

#include "logic/managers/app/MessageManager.h"

namespace ui {

ZorodBreakingOverlay::ZorodBreakingOverlay() : ZorodOverlay({"breaking", "zorod_breaking", {0x2D686D, 0x455588}}) {}

void ZorodBreakingOverlay::addButtons() {
    // The app is picked when the button is built. Messenger comes first and SMS second; with
    // neither, `addFriendButtons` hides the button.
    const auto messageFriends = [this, byMessenger = MessageManager::messengerSupported()] {
        byMessenger ? MessageManager::displayMessengerApp() : MessageManager::displaySMSApp();
        track("send_message");
    };
    addFriendButtons({this, messageFriends});
}

void ZorodBreakingOverlay::skip() {
    close();
    track("skip");
}

}  // namespace ui
