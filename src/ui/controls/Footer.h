#pragma once

#include <optional>

#include "platform/controls/Controls.h"
#include "ui/utils/Vibration.h"

namespace ui {

class LuckButtonAnimation;
class PinataBar;

// The band at the bottom of the main screens: the big button in its wonder ring, the luck at its right and the luck
// per second at its left. The control covers the whole stage. A subclass calls this `init` first.
class Footer : public Control {
public:
    static constexpr uint32_t TEXT_COLOR = 0x212121;
    static constexpr uint32_t SCALE_TEXT_COLOR = 0xADADAD;
    static constexpr std::string_view INVALIDATION_FLAG_LUCK = "luckInvalid";
    static constexpr std::string_view INVALIDATION_FLAG_LPS = "lpsInvalid";
    static constexpr int HEIGHT = 73;  // Design pixels.

    void init() override;

    // The height that screens keep free at their bottom.
    static double headerHeight();
    // Plays the next note of the button's tune, which all footers share.
    static void playSound();

    // Pulses the luck icon and credits the player.
    virtual void addLuck(double luck);
    // The burst that goes with it always stands at the luck icon.
    void pulse(const Ptr<DisplayObject>& object);
    // Wiggles the button.
    void vibrate();
    // Shows the footer and grows the button in.
    void welcomeAnimation();

    // Each icon is centred on its container's origin.
    Ptr<Container> luckIconContainer;
    Ptr<Container> lpsIconContainer;
    Ptr<Image> lpsIcon;
    Ptr<TextField> lpsField;
    // Its origin is the centre of the button.
    Ptr<Container> luckButtonContainer;

protected:
    void draw() override;

    // A finger went down on the button.
    virtual void buttonTap();
    // Fills the luck counter, through `showLuck`.
    virtual void onLuckChange();

    void showLuck(double luck);
    // Ends a wiggle, and puts the next one off by the whole idle time.
    void postponeWiggle();
    void playPressAnimation();

    // Holds everything. The button is centred on its top edge.
    Ptr<Container> band;
    Ptr<Image> luckIcon;
    Ptr<PinataBar> pinataBar;
    Ptr<LuckButtonAnimation> luckBtnAnimation;
    Ptr<TextField> luckField;
    Ptr<TextField> luckScale;
    Ptr<TextField> lpsScale;

private:
    void buildLuckCounter();
    void buildLpsCounter();
    void buildButton(const Ptr<Image>& skin);
    void followProfile();
    void leaveProfile();
    void onLpsChange();
    void onIdle();
    void layOutBand();
    void layOutLuck();
    void layOutLps();

    Ptr<Image> dailyBoostIcon;
    Ptr<Button> luckBtn;
    std::optional<Vibration> luckBtnVibration;
    Timer startVibrateTimer{30s};
};

}  // namespace ui
