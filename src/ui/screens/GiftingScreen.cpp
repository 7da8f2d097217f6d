#include "ui/screens/GiftingScreen.h"

#include "logic/managers/game/GiftsManager.h"
#include "ui/ViewController.h"

namespace ui {

#if 0   // wire: GiftingSteps
GiftingScreen::GiftingScreen() : RetractableScreen("shop_bg"), steps(content->add<GiftingSteps>()) {
    steps->setTouchable(false);
}
#endif  // wire

void GiftingScreen::sendGift(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, std::string location,
                             std::string source) {
    ViewController::displayHomeScreen();
    GiftsManager::sendGift(std::move(gift), std::move(recipient), std::move(location), std::move(source));
}

}  // namespace ui
