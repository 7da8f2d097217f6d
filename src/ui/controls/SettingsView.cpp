/*
 * Builds the settings sheet, slides it in, and carries out what its buttons ask. The two switches
 * flip a setting in GameManager, then label themselves afresh from it, so the view keeps no copy
 * of the state. Help and logout open a dialog and close the sheet, except that logout acts at once
 * in the debug simulator. Closing first plays the way out, and the view is disposed of at its end.
 */
#include "ui/controls/SettingsView.h"

#include <algorithm>

#include "logic/managers/app/SaveManager.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/tracking/PageValues.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DeviceUtils.h"
#include "platform/core/Host.h"
#include "platform/core/Settings.h"
#include "ui/popups/DialogPopupManager.h"

namespace ui {

namespace {

constexpr int SHEET_HEIGHT = 680;

}  // namespace

void SettingsView::init() {
    setSize(sW(), sH());
    veil->triggered.add(this, &SettingsView::close);
    buildSheet();

    veil->setAlpha(0);
    // The sheet starts just below the view's lower edge and rises by its own height.
    sheet->setY(height());
    Tween::to(veil, 0.5, {prop::alpha(0.5)}).ease(Ease::QuartOut);
    Tween::to(sheet, 0.5, {prop::y(height() - byCs(SHEET_HEIGHT))}).ease(Ease::QuartOut);
    TrackingManager::trackPageView(PageValues::PAGE_SETTINGS);
}

void SettingsView::buildSheet() {
    // Narrow stages limit the widths here and in addButton. At one screen pixel to a design pixel,
    // a stage of 640 gives a panel of 640 instead of 642, and buttons of 588 instead of 590.
    const auto panel = sheet->add<Quad>(std::min(byCs(642), width()), byCs(SHEET_HEIGHT), Colors::WHITE);
    centerX(*panel, width() / 2);
    const auto title = sheet->addChild(makeLabel(L("settings_1"), Fonts::AVENIR_MEDIUM, 36, 0x9A9B9A));
    title->setY(byCs(34));
    centerX(*title, width() / 2);

    constexpr uint32_t GREEN = 0x68C5AB;
    constexpr uint32_t PRESSED_GREEN = 0x72D5B9;
    constexpr uint32_t RED = 0xEC4645;
    // The switches are made without a label; labelSwitches writes it at the end, from the current
    // settings.
    soundButton = addButton(0, "", GREEN, PRESSED_GREEN, &SettingsView::switchSound);
    musicButton = addButton(1, "", GREEN, PRESSED_GREEN, &SettingsView::switchMusic);
    addButton(2, L("settings_4"), GREEN, PRESSED_GREEN, &SettingsView::offerHelp);
    addButton(3, L("settings_5"), RED, RED, &SettingsView::offerLogout);
    addButton(4, L("settings_6"), 0xD7D7D7, 0xE2E2E2, &SettingsView::close);
    labelSwitches();
}

Ptr<Button> SettingsView::addButton(int row, const std::string& label, uint32_t color, uint32_t pressedColor,
                                    void (SettingsView::*action)()) {
    const auto button = sheet->add<Button>(make<Quad>(1, 1, color), make<Quad>(1, 1, pressedColor));
    button->setSize(std::min(byCs(590), width() - byCs(52)), byCs(90));
    // Rows are 110 apart and 90 high, which leaves gaps of 20. Row 4 starts at 120 + 440 = 560 and
    // ends at 650, 30 above the end of the sheet, so a sixth row would need a higher SHEET_HEIGHT.
    button->setY(byCs(120 + 110 * row));
    centerX(*button, width() / 2);
    button->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_LIGHT, 36));
    button->setLabel(label);
    button->triggered.add(this, action);
    return button;
}

void SettingsView::labelSwitches() {
    soundButton->setLabel(L(GameManager::soundsOn() ? "settings_2" : "settings_3"));
    musicButton->setLabel(L(GameManager::musicOn() ? "settings_7" : "settings_8"));
}

void SettingsView::switchSound() {
    GameManager::setSoundsOn(!GameManager::soundsOn());
    afterSwitch();
}

void SettingsView::switchMusic() {
    // Set before the music is switched, so that it already holds while setMusicOn runs.
    SfxManager::fromMuteButton = true;
    GameManager::setMusicOn(!GameManager::musicOn());
    afterSwitch();
}

void SettingsView::afterSwitch() {
    labelSwitches();
    SaveManager::save();
    playTapSound();
}

void SettingsView::offerHelp() {
    // Each label is followed by its callback. Cancel comes first here with nothing to run, and the
    // help page opens only on "OK"; in offerLogout the order is the other way round.
    DialogPopupManager::showAlert(L("settings_4"), L("alert_support_redirect"), L("button_cancel"), {}, "OK",
                                  [] { host().openUrl(settings().helpDesk); });
    close();
    playTapSound();
}

void SettingsView::offerLogout() {
    if (DeviceUtils::isRunningInDebugSimulator()) {
        GameManager::logout();
    } else {
        DialogPopupManager::showAlert(ProfileManager::displayName(), L("settings_5a"), L("settings_5"),
                                      GameManager::logout, L("button_cancel"));
    }
    close();
    playTapSound();
}

void SettingsView::close() {
    // Stops a second tap from starting another close during the 0.2 seconds in which the sheet
    // slides out.
    setTouchable(false);
    fadeOut(*veil, 0.2).ease(Ease::Linear);
    // The view has to live until the slide is over, so it is disposed of on completion and not at
    // once.
    Tween::to(sheet, 0.2, {prop::y(height())}).ease(Ease::Linear).onComplete(this, &SettingsView::dispose);
    playTapSound();
}

}  // namespace ui
