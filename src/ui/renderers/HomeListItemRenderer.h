#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Gestures.h"
#include "ui/renderers/AbstractItemRenderer.h"
#include "ui/utils/Views.h"

namespace logic {
class FriendModel;
}

namespace ui {

class Badge;
class GiftCounter;
class ProfilePicture;

// A row of the home list. For a friend it shows who has sent more gifts, buzzes now and then while the player is
// behind, and slides left under a swipe to offer hiding the friend. For any other item it leads to more players.
class HomeListItemRenderer : public BasicItemRenderer {
public:
    static constexpr int HEIGHT = 124;  // Design pixels.

    void init() override;
    void setData(const ListItem& item) override;
    void setSelected(bool selected) override;

protected:
    void commitData() override;
    void layout() override;

private:
    void buildHideButton();
    void buildFriendContent();
    void buildFindMoreButton();
    void followItem();
    void resetMotion();
    void showFriend();
    void showCounts(int received, int sent);
    void showFindMore();
    void fitName();
    void onContentTouch(const Touch& touch);
    void setPressed(bool pressed);

    void startRandomBuzz();
    void buzz();

    void onSwipe();
    void onHideTap();
    void swallowSelection();

    Ptr<FriendModel> friendModel;
    // Owns the subscriptions to the item, which lapse when it is replaced.
    Ptr<Object> itemListener;

    Ptr<Button> hideButton;
    Ptr<Container> friendContent;
    Ptr<Quad> background;
    Ptr<ProfilePicture> picture;
    Ptr<Label> nameLabel;
    Ptr<Label> levelLabel;
    Ptr<GiftCounter> friendCounter;
    Ptr<Label> meLabel;
    Ptr<GiftCounter> myCounter;
    Ptr<Image> chevron;
    Ptr<Quad> separator;
    Ptr<Button> findMoreButton;
    Ptr<Badge> smartMatchBadge;
    Ptr<SwipeGesture> swipe;

    Timer buzzTimer{0ms, 1};
    bool isBehindHisFriend = false;
    bool animateNumbers = false;       // The counters have been filled for this item.
    bool preventNextSelected = false;  // The touch under way is a swipe, or belongs to the hide button.
};

}  // namespace ui
