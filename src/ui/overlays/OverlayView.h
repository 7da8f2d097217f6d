#pragma once

#include "ui/graphics/GradientBackground.h"
#include "ui/utils/Views.h"

namespace ui {

// The base of the full-screen overlays: a gradient that fades in over all that lies beneath and takes its touches.
// The wait for the next wonder stands still while an overlay is on the stage.
//
// It has no `init` that a subclass must call. An override of any other virtual calls the inherited one first.
class OverlayView : public Control {
public:
    OverlayView(uint32_t color1, uint32_t color2, double bgOpacity = GradientBackground::DEFAULT_OPACITY);

protected:
    virtual void addedHandler();
    virtual void removedHandler();
    void draw() override;

    const Ptr<GradientBackground> bg;
};

}  // namespace ui
