#pragma once

#include "logic/Shell.h"
#include "logic/models/WonderModel.h"

namespace test {

// A screen that shows nothing and notes what it is asked for. It is the shell for as long as it lives.
class FakeShell : public logic::Shell {
public:
    FakeShell() { set(this); }
    ~FakeShell() override { set(nullptr); }

    void displayHomeScreen() override { screen = "homeScreen"; }
    void displayLoginScreen() override { screen = "loginScreen"; }
    void displayWelcome() override { screen = "welcomeScreen"; }
    std::optional<std::string> currentScreenId() const override { return screen; }

    void displayLoading(bool) override { loading = true; }
    void hideLoading() override { loading = false; }
    void showToaster(const std::string& text, const std::string&) override { toasts.push_back(text); }
    void showAlert(const logic::Alert& alert) override { alerts.push_back(alert); }
    void showPopup(const logic::Popup& popup) override { popups.push_back(popup); }
    void displayGrantFriendsListPopup(platform::Callback<> onConfirm) override { confirmGrant = onConfirm; }

    // Like the real view, it stops the wonder timer while it is up, and answers the running wonder's signal.
    platform::Ptr<platform::Signal<bool>> startWonder(const platform::Ptr<logic::WonderModel>& model,
                                                      bool isLast) override;
    bool wondersViewIsUp() const override { return viewIsUp; }

    void addNewFamilyComplete(const platform::Ptr<logic::Collectible>& regular) override {
        completedFamilies.push_back(regular->id());
    }
    void preventNextLevelUpAnimation() override { levelUpPrevented = true; }
    void repairZorodOnRecapClose() override { zorodRepairAsked = true; }
    void setStageQuality(logic::StageQuality value) override { quality = value; }
    void sweepWakeUpPixel(platform::Millis) override {}

    // Ends the wonder on screen. Throws when there is none.
    void endWonder(bool caught);
    // Presses the left button of the oldest alert, and answers that alert. Throws when there is none.
    logic::Alert dismissAlert();

    std::optional<std::string> screen;
    bool loading = false;
    std::vector<std::string> toasts;
    std::vector<logic::Alert> alerts;
    std::vector<logic::Popup> popups;
    platform::Callback<> confirmGrant;
    platform::Ptr<logic::WonderModel> wonder;  // The one on screen.
    std::vector<std::string> completedFamilies;
    bool levelUpPrevented = false;
    bool zorodRepairAsked = false;
    logic::StageQuality quality = logic::StageQuality::High;

private:
    platform::Ptr<platform::Signal<bool>> wonderEnded;
    bool wonderIsLast = true;
    bool viewIsUp = false;
};

}  // namespace test
