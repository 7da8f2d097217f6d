#pragma once

#include "ui/popups/CardPopup.h"

namespace ui {

// Tells a player who is short of luck where to get more, and leads to that tab of the upgrades screen.
class UpgradesInvitePopup : public CardPopup {
public:
    UpgradesInvitePopup(const std::string& text, int upgradeTabIdOnDisplay);
    void init() override;

protected:
    void act() override;
    void ignore() override;

private:
    int upgradeTabIdOnDisplay;
};

}  // namespace ui
