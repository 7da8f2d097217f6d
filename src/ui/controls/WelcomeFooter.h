#pragma once

#include "ui/controls/Footer.h"

namespace ui {

class WelcomePinata;

// The tutorial's footer. It starts with the button alone, and counts a luck of its own: the player's profile, the
// wonder timer and the goals know nothing of its taps.
class WelcomeFooter : public Footer {
public:
    void init() override;

    void addLuck(double luck) override;
    // Shows the amount rising from the counter.
    void removeLuck(double luck);
    double getLuckValue() const { return currentLuck; }

    void showLuckButtonAnimation();
    void hideLuckButtonAnimation();

    // Hidden at first.
    Ptr<WelcomePinata> welcomePinata;
    // At once at each tap; its luck arrives when the tap's effect ends.
    Signal<> luckButtonTap;

protected:
    void draw() override;
    void buttonTap() override;
    void onLuckChange() override;

private:
    void revealLuckCounter();

    double currentLuck = 0;
};

}  // namespace ui
