#pragma once

#include "ui/overlays/OverlayView.h"
#include "ui/utils/Views.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

// Looks for a stranger while faces drift by, then offers to send that player a gift, which is the only way out.
class SmartMatchOverlay : public OverlayView {
public:
    static constexpr uint32_t TOP_COLOR = 0x2D686D;
    static constexpr uint32_t BOTTOM_COLOR = 0x455588;

    // Without a gift it offers the first of the catalogue.
    explicit SmartMatchOverlay(const Ptr<GiftModel>& gift = nullptr);

protected:
    void initialize() override;
    void addedHandler() override;

private:
    void search();
    void onFound(const Ptr<FriendModel>& stranger);
    void onNobodyFound();

    void playCycle();
    Ptr<Container> addFace(const Ptr<DisplayObject>& picture);
    void driftPlaceholder();
    void showFoundPlayer();
    void setHeadline(const std::string& textKey);
    void send();
    void close();

    Ptr<GiftModel> gift;
    Ptr<FriendModel> friendModel;
    Ptr<DisplayObject> profilePicture;
    // What the next cycle shows in place of a placeholder.
    Ptr<DisplayObject> foundFriendPictureToDisplay;
    bool animating = false;
    size_t currentColorId = 0;
    Ptr<Label> infoField = addChild(makeLabel("", Fonts::KLINIC_BOLD, 40));
};

}  // namespace ui
