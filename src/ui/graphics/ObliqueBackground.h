#pragma once

#include "ui/graphics/GradientBackground.h"

namespace ui {

// A slanted band that sweeps in from the left to cover the stage, and out to the right. Wherever the band is, nothing
// beneath takes touches.
class ObliqueBackground : public Control {
public:
    ObliqueBackground(uint32_t color1, uint32_t color2);

    // Delays are in seconds. Either sweep cancels the one before it, with its callback.
    void animateIn(double delay, Callback<> callback = {});
    void animateOut(double delay = 0, Callback<> callback = {});

private:
    void sweepTo(double x, double seconds, double delay, Callback<> callback);

    Ptr<Container> band = add<Container>();
    Ptr<GradientBackground> gradient;
};

}  // namespace ui
