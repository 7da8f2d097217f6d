/*
 * Gives code that holds a Shell a way to ask for screens, popups, messages and effects without
 * naming the view types that carry them out. Requests go in as plain calls, and what comes of them
 * returns as a value, a signal or a callback: an optional screen id, a signal of a bool for a
 * started wonder, a confirmation.
 */
#pragma once

#include "logic/Shell.h"
#include "ui/Prelude.h"

namespace ui {

// Does what the rules ask of the screen, through the view controller and the popup queue.
class ViewShell : public Shell {
public:
    void displayHomeScreen() override;
    void displayLoginScreen() override;
    void displayWelcome() override;
    std::optional<std::string> currentScreenId() const override;

    void displayLoading(bool withBackground) override;
    void hideLoading() override;
    void showToaster(const std::string& text, const std::string& icon) override;
    void showAlert(const Alert& alert) override;
    void showPopup(const Popup& popup) override;
    void displayGrantFriendsListPopup(Callback<> onConfirm) override;

    Ptr<Signal<bool>> startWonder(const Ptr<WonderModel>& wonder, bool isLast) override;
    bool wondersViewIsUp() const override;

    void addNewFamilyComplete(const Ptr<Collectible>& regular) override;
    void preventNextLevelUpAnimation() override;
    void repairZorodOnRecapClose() override;

    void setStageQuality(StageQuality quality) override;
    void sweepWakeUpPixel(Millis duration) override;
};

}  // namespace ui
