#include "ui/overlays/upgrades/UpgradeFastForwardOverlay.h"

#include "logic/managers/game/ProfileManager.h"
#include "logic/models/UpgradeModel.h"
#include "logic/utils/StringUtil.h"
#include "ui/animations/UpgradeClockAnimation.h"

namespace ui {
namespace {

std::string luckGained(const UpgradeModel& upgrade) {
    return "+" + StringUtil::getLuckString(upgrade.config.factor * 60 * 60 * ProfileManager::totalLps());
}

}  // namespace

UpgradeFastForwardOverlay::UpgradeFastForwardOverlay(const Ptr<UpgradeModel>& upgrade)
    : UpgradeSuccessOverlay(*upgrade, make<UpgradeClockAnimation>(), luckGained(*upgrade)) {}

void UpgradeFastForwardOverlay::closeHandler() {
    // The overlay itself stays touchable, or an impatient tap would grant the upgrade that lies beneath it.
    bgButton->setEnabled(false);
    fadeOut(*this, 0.2).delay(0.8).onComplete(this, [this] { removeFromParent(true); });
}

}  // namespace ui
