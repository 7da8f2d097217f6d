#pragma once

#include <optional>

#include "platform/controls/Control.h"
#include "platform/core/Timer.h"
#include "platform/display/RingPolygon.h"
#include "ui/Prelude.h"

namespace ui {

// The ring around the big button, centred on the control's origin, which fills while the game waits for the next
// wonder. It flashes at each tap, and swells while the player taps fast.
class PinataBar : public Control {
public:
    // The outer radius at rest and while swollen, in screen pixels.
    PinataBar(double regularShapeWidth, double activeShapeWidth);
    void init() override;

    // The share of the wait that has passed. The ring is hidden at 0.
    double progress() const { return _progress; }
    void setProgress(double value) { assign(_progress, value, Invalid::DATA); }

    // The outer radius now.
    double currentShapeWidth() const { return _currentShapeWidth; }
    void setCurrentShapeWidth(double value) { assign(_currentShapeWidth, value, Invalid::DATA); }

protected:
    void draw() override;

private:
    Ptr<RingPolygon> makeArc(double from, double to, uint32_t color) const;
    void onSpeedUp(double increase);
    void checkTapSpeed();
    void addFlashSegment(double increase);
    void swell();
    void endFastMode();
    void onWaitOver();

    double regularShapeWidth;
    double activeShapeWidth;
    double _currentShapeWidth;
    double _progress = 0;

    Ptr<RingPolygon> shape;
    Ptr<Container> progressIncreaseShapes;

    // When the tap came that opened the window in which a second one counts as fast.
    std::optional<Millis> checkingTapFirstTapTime;
    bool speedTapChecked = false;
    bool currentShapeWidthIsActive = false;
    Timer restoreShapeWidthTimer{1000ms, 1};
};

}  // namespace ui
