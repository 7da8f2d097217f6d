#pragma once

#include <string>

#include "platform/controls/Control.h"
#include "platform/core/Tween.h"
#include "platform/display/Image.h"
#include "ui/Prelude.h"

namespace logic {
class PlayerModel;
struct LoadedTexture;
}  // namespace logic

namespace ui {

// A player's picture, covering the control's box, with the phoenix badge and the daily-boost marker. It is the
// bot's state picture, a picture cached on disk, or a download. A failed download leaves the box empty.
class ProfilePicture : public Control {
public:
    // `whiteMask` lays a white frame with a round hole, made for a box of 70 design pixels, over the picture.
    // With a picture at hand, `onLoadComplete` runs before `make` returns.
    explicit ProfilePicture(Ptr<PlayerModel> player = nullptr, bool whiteMask = true,
                            bool useDailyBoostIndicator = false, Callback<> onLoadComplete = {},
                            Callback<> onLoadNotComplete = {});
    void init() override;
    void dispose() override;

    const Ptr<PlayerModel>& friendModel() const { return _friend; }
    // Null is ignored.
    void setFriend(const Ptr<PlayerModel>& player);

    // Lets the frame blend into a ground that is not white.
    void setFrameColor(uint32_t color);

    // Null while no picture shows.
    Ptr<Texture> texture() const;

    Signal<> loadingStart;
    // A picture shows, and its fade has ended.
    Signal<> loadingComplete;

protected:
    void draw() override;

private:
    void leaveFriend();
    void loadPicture();
    void showBotState();
    void showPhoto(const Ptr<Texture>& photo, bool fadeIn);
    void show(const Ptr<Texture>& picture, bool fadeIn);
    void onShown();
    void refreshDailyBoostIndicator();
    void invalidateBadge();
    void coverBox();
    void placeBadge();

    Ptr<PlayerModel> _friend;
    bool whiteMask;
    bool useDailyBoostIndicator;
    Callback<> onLoadComplete;
    Callback<> onLoadNotComplete;
    std::string textureName;  // Of the picture that shows or is awaited.
    Tween fade;

    Ptr<Container> maskContainer = add<Container>();
    Ptr<Image> image = maskContainer->add<Image>();
    Ptr<Image> mask;
    Ptr<Image> dailyBoostIndicator;
    Ptr<Image> phoenixBadge;
};

}  // namespace ui
