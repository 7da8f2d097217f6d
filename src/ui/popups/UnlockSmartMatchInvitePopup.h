#pragma once

#include "platform/core/Timer.h"
#include "ui/overlays/OverlayView.h"
#include "ui/utils/Views.h"

namespace ui {

// Says that the smart matches are used up and counts down to the next ones, then leaves by itself. It offers to renew
// them at once, or to invite Facebook friends instead.
class UnlockSmartMatchInvitePopup : public OverlayView {
public:
    UnlockSmartMatchInvitePopup();
    void init() override;

protected:
    void draw() override;
    void removedHandler() override;

private:
    void buildContent();
    Ptr<Button> addButton(const std::string& labelKey, uint32_t color, uint32_t pressedColor, double width);
    void onClose();
    void onRenew();
    void onInviteFriends();

    Ptr<Container> content = add<Container>();
    Ptr<TextField> countdown;
    Timer everySecond{1s};
};

}  // namespace ui
