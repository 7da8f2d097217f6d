#pragma once

#include "ui/overlays/OverlayView.h"

namespace logic {
class UpgradeModel;
}

namespace ui {

// The base of the overlays that celebrate a granted upgrade: a picture before sunbeams and a burst of luck, with the
// upgrade's name and description below. A tap anywhere closes it.
class UpgradeSuccessOverlay : public OverlayView {
public:
    void init() override;

protected:
    // The extra line stands below the description; empty for none.
    UpgradeSuccessOverlay(const UpgradeModel& upgrade, Ptr<DisplayObject> picture, const std::string& extraLine = {});

    virtual void closeHandler() { removeFromParent(true); }

    const Ptr<Button> bgButton = makeTapCatcher();

private:
    void addBurst(Point center);
    // Below the child that was added last. The lengths are in design pixels.
    void addText(const Ptr<Label>& label, double width, double gap);
};

}  // namespace ui
