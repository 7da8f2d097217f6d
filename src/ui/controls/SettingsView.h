#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The sheet that slides up over a veil, with the sound and music switches, the help and the logout. It shows itself
// when made, and removes itself when closed.
class SettingsView : public Control {
public:
    void init() override;

private:
    void buildSheet();
    Ptr<Button> addButton(int row, const std::string& label, uint32_t color, uint32_t pressedColor,
                          void (SettingsView::*action)());
    void labelSwitches();
    void switchSound();
    void switchMusic();
    void afterSwitch();
    void offerHelp();
    void offerLogout();
    void close();

    Ptr<Button> veil = add<Button>(makeDimmer(1));
    Ptr<Container> sheet = add<Container>();
    Ptr<Button> soundButton;
    Ptr<Button> musicButton;
};

}  // namespace ui
