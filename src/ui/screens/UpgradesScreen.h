#pragma once

#include "ui/ViewController.h"
#include "ui/screens/RetractableScreen.h"

namespace ui {

class TopButtons;
class UpgradesList;

// The upgrades in three tabs: fast forward, alwaysZindy and wonder packs. Its rows grant them, and the screen
// celebrates each grant.
class UpgradesScreen : public RetractableScreen {
public:
    UpgradesScreen();
    void init() override;

    // Both hold for one showing.
    static inline int tabIdToDisplayOnDisplay = 0;
    static inline std::optional<TrackingRecord> toTrackOnPurchase;

protected:
    void added() override;
    void removed() override;
    void draw() override;
    void listScrollHandler() override;

private:
    void buildExpiryLine();
    void buildTabs();
    int selectedTab() const;
    void refreshList();
    void refreshBadges();
    void updateAlwaysZindyText();

    void onPurchaseStart(const Ptr<UpgradeModel>& upgrade);
    void onPurchaseComplete();
    void setControlsTouchable(bool touchable);

    std::vector<Ptr<UpgradesList>> lists;  // One for each tab.
    Ptr<TopButtons> tabs;
    Ptr<Container> expiryLine;
    Ptr<Label> expiryCaption;
    Ptr<Label> expiryDate;
};

}  // namespace ui
