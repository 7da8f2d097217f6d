#pragma once

#include "logic/AppConstants.h"
#include "ui/utils/Views.h"

namespace ui {

// A card with a hint that the player can close: a title over a coloured line, or over a button that leads to the
// wonder packs. Its screen gives it a width.
class ScreenTip : public Control {
public:
    void init() override;

    void setTipData(const ScreenTipData& tip);
    const std::string& tipId() const { return _tipId; }

    // The player has tapped the cross. It works once for each time the card comes onto the stage.
    Signal<>& close = event("close");

protected:
    void draw() override;

private:
    void onClose();

    Ptr<SliceImage> background = addChild(Assets::get9ScaleImage("tips_bg"));
    Ptr<Label> title = addChild(makeLabel("", Fonts::KLINIC, 40, 0x464646, Align::Center, -4));
    Ptr<Label> secondLine = addChild(makeLabel("", Fonts::AVENIR_BLACK, 28, Colors::BLACK, Align::Center, -8));
    Ptr<Button> closeButton = addChild(makeCloseButton());
    Ptr<Button> interstitialButton = add<Button>();
    std::string _tipId;
};

}  // namespace ui
