#pragma once

#include "ui/controls/GiftingStepSlot.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

// The strip that shows which of the two choices, a gift and a friend, has been made. Its owner gives it a width.
class GiftingSteps : public Control {
public:
    static constexpr std::string_view LAYOUT_GIFT_FIRST = "giftFirst";
    static constexpr std::string_view LAYOUT_FRIEND_FIRST = "friendFirst";

    void init() override;

    void setStepsLayout(std::string_view layout) { assign(currentLayout, std::string(layout), Invalid::SIZE); }
    void displayGift(const GiftModel& gift);
    void displayFriend(const Ptr<FriendModel>& chosen);
    void clear();

protected:
    void draw() override;

private:
    void showFriendPicture(const Ptr<Texture>& texture);
    void downloadFriendPicture();
    void onBotStateChange();

    std::string currentLayout{LAYOUT_GIFT_FIRST};
    Ptr<Image> bg = addChild(makeCenteredImage("gifting_steps"));
    Ptr<GiftingStepSlot> giftSlot = make<GiftingStepSlot>();
    Ptr<GiftingStepSlot> friendSlot = make<GiftingStepSlot>();
    // Whose picture shows or is awaited.
    Ptr<FriendModel> displayedFriend;
};

}  // namespace ui
