/*
 * Lays a dimmer over the stage, with a working copy of the chat button and a text bubble above it.
 * Opening hides the footer and pauses the wonders; `close`, which both taps reach, undoes this and
 * disposes of the overlay.
 */
#include "ui/overlays/ChatButtonTipOverlay.h"

#include "logic/managers/app/MessageManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/FriendModel.h"
#include "ui/ViewController.h"
#include "ui/controls/Footer.h"
#include "ui/screens/HomeScreen.h"
#include "ui/utils/Views.h"

namespace ui {

void ChatButtonTipOverlay::init() {
    // Added first, so that it lies beneath the chat button and does not take its taps.
    add<Button>(makeDimmer(0.7))->triggered.add(this, &ChatButtonTipOverlay::close);

    // A copy of the header's button, in its place.
    const auto chatButton = addChild(makeImageButton("header_chat", 50));
    chatButton->setPosition(sW() - byCs(64), byCs(29));
    chatButton->triggered.add(this, &ChatButtonTipOverlay::onChatTap);
    addBubble();

    ViewController::footer()->setVisible(false);
    WondersManager::pause();
    fadeIn(*this, 0.5).delay(1);
}

void ChatButtonTipOverlay::addBubble() {
    const auto bubble = add<Container>();
    // A tap on the bubble passes through to the dimmer and closes the tip.
    bubble->setTouchable(false);
    const auto picture = bubble->addChild(Assets::getImage("tip_chat_bg"));
    bubble->setPosition(sW() - byCs(18) - picture->width(), byCs(102));

    const auto format = Assets::getLabelFactory(Fonts::AVENIR_ROMAN, 32, Colors::BLACK);
    bubble->add<TextField>(picture->width() - byCs(40), picture->height() - byCs(60), L("tips_chat"), format)
        ->setPosition(byCs(20), byCs(40));
}

void ChatButtonTipOverlay::onChatTap() {
    const auto& other = HomeScreen::selectedFriend;
    // With no friend selected, or one without a Facebook id, the tap just closes the tip.
    if (other && !other->fb_id.empty()) MessageManager::sendMessageToAFacebookFriend(other->fb_id);
    close();
}

void ChatButtonTipOverlay::close() {
    // After a forced logout the login screen lies beneath, which has no footer.
    ViewController::footer()->setVisible(GameManager::initiated);
    WondersManager::resume();
    dispose();
}

}  // namespace ui
