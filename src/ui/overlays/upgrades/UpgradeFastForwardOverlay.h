#pragma once

#include "ui/overlays/upgrades/UpgradeSuccessOverlay.h"

namespace ui {

// A spinning clock, and the luck that the skipped hours have brought. It lingers for a second after the tap.
class UpgradeFastForwardOverlay : public UpgradeSuccessOverlay {
public:
    explicit UpgradeFastForwardOverlay(const Ptr<UpgradeModel>& upgrade);

protected:
    void closeHandler() override;
};

}  // namespace ui
