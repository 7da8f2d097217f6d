#pragma once

#include "ui/overlays/upgrades/UpgradeSuccessOverlay.h"

namespace ui {

// Luck now flows while the player is away.
class UpgradeAlwaysZindyOverlay : public UpgradeSuccessOverlay {
public:
    explicit UpgradeAlwaysZindyOverlay(const Ptr<UpgradeModel>& upgrade)
        : UpgradeSuccessOverlay(*upgrade, Assets::getImage("upgradeOverlayAA")) {}
};

}  // namespace ui
