/*
 * Shows the gift and the friend in two slots that join the strip only once there is something to
 * display, and leave it on clear(). A friend's picture comes from the textures at hand or from a
 * download, and displayedFriend records whose picture is wanted.
 */
#include "ui/controls/GiftingSteps.h"

#include "logic/managers/game/FriendBotsManager.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/GiftModel.h"
#include "ui/controls/CollectibleAsset.h"

namespace ui {

void GiftingSteps::init() {
    setHeight(bg->height());
    FriendBotsManager::zorodStateChange.add(this, &GiftingSteps::onBotStateChange);
}

void GiftingSteps::displayGift(const GiftModel& gift) {
    addChild(giftSlot)->display(make<CollectibleAsset>(gift.assetSD()));
}

void GiftingSteps::displayFriend(const Ptr<FriendModel>& chosen) {
    if (chosen == displayedFriend) return;
    displayedFriend = chosen;
    // Emptied at once, so that the former friend's picture does not stay up during a download or
    // when there is none.
    addChild(friendSlot)->clear();

    const auto bot = std::dynamic_pointer_cast<FriendBotModel>(chosen);
    const auto atHand =
        bot ? Assets::getTexture(bot->pictureAssetName()) : Assets::getCachedProfilePicture(chosen->fb_id);
    if (atHand) {
        showFriendPicture(atHand);
    } else if (!chosen->picture_url.empty()) {
        downloadFriendPicture();
    }
}

void GiftingSteps::downloadFriendPicture() {
    Assets::loadTextureFromURL(Assets::profilePictureName(displayedFriend->fb_id), displayedFriend->picture_url)
        .onSuccess(this, [this, awaited = displayedFriend](const LoadedTexture& loaded) {
            // Another friend may have been chosen, or the strip cleared, while this texture was
            // loading; a late answer is then dropped.
            if (awaited == displayedFriend) showFriendPicture(loaded.texture);
        });
}

void GiftingSteps::showFriendPicture(const Ptr<Texture>& texture) {
    friendSlot->display(make<Image>(texture), false);
}

void GiftingSteps::clear() {
    removeChild(giftSlot);
    removeChild(friendSlot);
    displayedFriend = nullptr;
}

// So that the bot's next showing takes its new face.
void GiftingSteps::onBotStateChange() {
    if (std::dynamic_pointer_cast<FriendBotModel>(displayedFriend)) displayedFriend = nullptr;
}

void GiftingSteps::draw() {
    if (!isInvalid(Invalid::SIZE)) return;
    // The sign mirrors the strip and both slots: at 1 the gift is left of the middle and the
    // friend right, at -1 the other way round.
    const double direction = currentLayout == LAYOUT_GIFT_FIRST ? 1 : -1;
    bg->setScaleX(direction);
    centerOn(*bg, width() / 2, height() / 2);

    const double toSlot = direction * (bg->width() / 2 - byCs(50));
    giftSlot->setX(bg->x() - toSlot);
    friendSlot->setX(bg->x() + toSlot);
}

}  // namespace ui
