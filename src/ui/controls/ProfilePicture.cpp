/*
 * Shows the picture of one player at a time and can change to another. `setFriend` lets go of the
 * old player, listens to the new one, and takes either a bot's picture or a photo from the cache
 * or the network. All of these meet in `show`, which sets the texture and reports through
 * `onShown`, at once or after the fade. `draw` then fits the picture to the box and rebuilds the
 * badge.
 */
#include "ui/controls/ProfilePicture.h"

#include <algorithm>

#include "logic/AppConstants.h"
#include "logic/assets/Assets.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/models/FriendBotModel.h"
#include "platform/display/Props.h"
#include "platform/display/render/Surface.h"
#include "ui/utils/Metrics.h"

namespace ui {

ProfilePicture::ProfilePicture(Ptr<PlayerModel> player, bool whiteMask, bool useDailyBoostIndicator,
                               Callback<> onLoadComplete, Callback<> onLoadNotComplete)
    : _friend(std::move(player)),
      whiteMask(whiteMask),
      useDailyBoostIndicator(useDailyBoostIndicator),
      onLoadComplete(std::move(onLoadComplete)),
      onLoadNotComplete(std::move(onLoadNotComplete)) {}

void ProfilePicture::init() {
    image->setVisible(false);
    mask = maskContainer->addChild(Assets::getImage("profilePictureMask"));
    mask->setVisible(whiteMask);

    dailyBoostIndicator = addChild(Assets::getImage("profile_pic_daily_bonus"));
    dailyBoostIndicator->setPosition(-byCs(21), -byCs(13));
    dailyBoostIndicator->setVisible(false);
    DailyBoostManager::dailyBoostFriendsChanged.add(this, &ProfilePicture::refreshDailyBoostIndicator);

    // `_friend` is emptied first, since `setFriend` ignores the player it already has. The call
    // stands last because `leaveFriend` needs the children made above.
    setFriend(std::exchange(_friend, nullptr));
}

void ProfilePicture::dispose() {
    DailyBoostManager::dailyBoostFriendsChanged.removeAll(this);
    leaveFriend();
    Control::dispose();
}

void ProfilePicture::setFriend(const Ptr<PlayerModel>& player) {
    if (!player || player == _friend || disposed()) return;
    // This must come before the assignment, as it unsubscribes through the old `_friend`.
    leaveFriend();
    _friend = player;
    _friend->phoenixChange.add(this, &ProfilePicture::invalidateBadge);
    if (std::dynamic_pointer_cast<FriendBotModel>(_friend)) {
        FriendBotsManager::zorodStateChange.add(this, &ProfilePicture::showBotState);
        showBotState();
    } else {
        loadPicture();
    }
}

void ProfilePicture::leaveFriend() {
    if (_friend) _friend->phoenixChange.removeAll(this);
    FriendBotsManager::zorodStateChange.removeAll(this);
    _friend = nullptr;
    // With the name cleared, an answer still on its way for the old player no longer matches and
    // is dropped.
    textureName.clear();
    fade.kill();
    image->setVisible(false);
    dailyBoostIndicator->setVisible(false);
    removeChild(std::exchange(phoenixBadge, nullptr));
}

void ProfilePicture::showBotState() {
    const auto bot = std::dynamic_pointer_cast<FriendBotModel>(_friend);
    // The signal can call this again at each change of state, and the picture is then swapped
    // without a fade.
    if (bot) show(Assets::getTexture(bot->pictureAssetName()), false);
}

void ProfilePicture::loadPicture() {
    const auto name = textureName = Assets::profilePictureName(_friend->fb_id);
    // A cached photo skips both `loadingStart` and the fade.
    if (const auto cached = Assets::getCachedProfilePicture(_friend->fb_id)) return showPhoto(cached, false);

    loadingStart.dispatch();
    // By the time of the answer, the control may show somebody else.
    Assets::loadTextureFromURL(name, _friend->picture_url, Assets::PROFILE_PICS_CACHE_KEY())
        .onSuccess(this,
                   [this, name](const LoadedTexture& loaded) {
                       if (name == textureName) showPhoto(loaded.texture, true);
                   })
        .onError(this, [this, name] {
            if (name == textureName) onLoadNotComplete();
        });
}

// Most boxes are less than half as large as a photo, which would look jagged if shrunk in one step.
void ProfilePicture::showPhoto(const Ptr<Texture>& photo, bool fadeIn) {
    photo->surface()->keepHalfSizeCopy();
    show(photo, fadeIn);
}

void ProfilePicture::show(const Ptr<Texture>& picture, bool fadeIn) {
    image->setTexture(picture);
    image->readjustSize();
    image->setVisible(true);
    refreshDailyBoostIndicator();
    invalidate(Invalid::DATA);

    // A fade left over from an earlier picture would go on changing the alpha set below.
    fade.kill();
    image->setAlpha(fadeIn ? 0 : 1);
    if (fadeIn) {
        fade = Tween::to(image, 0.2, {prop::alpha(1)}).onComplete(this, &ProfilePicture::onShown);
    } else {
        onShown();
    }
}

void ProfilePicture::onShown() {
    loadingComplete.dispatch();
    onLoadComplete();
}

void ProfilePicture::refreshDailyBoostIndicator() {
    dailyBoostIndicator->setVisible(useDailyBoostIndicator && DailyBoostManager::isDailyBoostFriend(_friend));
}

// The badge is not changed here: the next draw removes it and makes one for the new tier.
void ProfilePicture::invalidateBadge() {
    invalidate(Invalid::DATA);
}

void ProfilePicture::setFrameColor(uint32_t color) {
    mask->setColor(color);
}

Ptr<Texture> ProfilePicture::texture() const {
    return image->visible() ? image->texture() : nullptr;
}

void ProfilePicture::draw() {
    mask->setPosition((width() - mask->width()) / 2, (height() - mask->height()) / 2);
    // The frame keeps its own size, so whatever reaches beyond the box is cut off.
    if (whiteMask) maskContainer->setClipRect({0, 0, width(), height()});
    // Without a picture there is nothing to fit, and possibly no player for the badge to ask:
    // `leaveFriend` hides the image whenever it clears `_friend`.
    if (!texture()) return;
    coverBox();
    placeBadge();
}

void ProfilePicture::coverBox() {
    const Rect picture = image->localBounds();
    // The shorter side is made to fill the box and the longer one sticks out evenly. A picture of
    // 200 by 100 in a box of 70 by 70 is scaled by 0.7 to 140 by 70, and lies at x = -35.
    image->setScale(picture.width < picture.height ? width() / picture.width : height() / picture.height);
    image->setPosition((width() - image->width()) / 2, (height() - image->height()) / 2);
}

void ProfilePicture::placeBadge() {
    removeChild(std::exchange(phoenixBadge, nullptr));
    const int tier = std::min(_friend->phoenix(), AppConstants::PHOENIXES_MAX);
    // Boxes up to 60 design pixels wide get no badge, nor does tier 0.
    if (tier <= 0 || width() <= byCs(60)) return;

    phoenixBadge = addChild(Assets::getImage("phoenix_badge_" + std::to_string(tier)));
    const Point size{phoenixBadge->width(), phoenixBadge->height()};
    // Above 90 design pixels the badge sits in the middle of the lower edge, 4 above it. In a box
    // of 70 its centre lies near the lower right corner, at 60 across and, if the box is square,
    // 56 down.
    if (width() > byCs(90)) {
        placeCorner(*phoenixBadge, (width() - size.x) / 2, height() - byCs(4) - size.y);
    } else {
        placeCorner(*phoenixBadge, width() - byCs(10) - size.x / 2, height() - byCs(14) - size.y / 2);
    }
}

}  // namespace ui
