#pragma once

#include "ui/overlays/upgrades/UpgradeSuccessOverlay.h"

namespace ui {

// Announces a pack of wonders, which the view controller plays when this overlay has left.
class UpgradeWonderPacksOverlay : public UpgradeSuccessOverlay {
public:
    explicit UpgradeWonderPacksOverlay(const Ptr<UpgradeModel>& upgrade)
        : UpgradeSuccessOverlay(*upgrade, Assets::getImage("upgradeOverlayWP"), L("get_ready")) {}
};

}  // namespace ui
