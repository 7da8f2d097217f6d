#pragma once

#include <optional>

#include "ui/overlays/OverlayView.h"

namespace platform {
class Slider;
class TextInput;
}  // namespace platform

namespace logic {
class UpgradeModel;
class WonderModel;
}  // namespace logic

namespace ui {

// The developers' panel, for the accounts on the debug allow-list. Its buttons act at once. The slider's gift points,
// and the wonder, challenge or upgrade whose id was typed, take effect when a tap on the background closes it.
class DebugView : public OverlayView {
public:
    DebugView();
    void init() override;

    void show();
    // Applies nothing. The panel stays on the stage, invisible.
    void hide();

protected:
    void draw() override;

private:
    void buildXpControls();
    void buildLuckControls();
    void buildIdControls();
    void buildButtons();

    void resetSlider();
    void onSliderMove();
    void showXp(int level, double xp);
    void showLuck();
    void lookUpId();
    void apply();

    Ptr<Container> column = add<Container>();
    Ptr<Slider> xpSlider;
    Ptr<Label> xpLine;
    Ptr<Label> luckLine;
    Ptr<Label> idResultLine;
    Ptr<TextInput> idField;

    std::optional<double> newXp;
    Ptr<WonderModel> wonderModel;
    Ptr<UpgradeModel> upgradeModel;
};

}  // namespace ui
