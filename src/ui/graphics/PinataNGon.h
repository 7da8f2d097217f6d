#pragma once

#include "platform/display/RingPolygon.h"
#include "ui/Prelude.h"

namespace ui {

// An arc of the wonder ring. Fast taps keep a dozen of them swelling at once, so they are drawn as triangles: all
// share one draw call, and a change of shape needs no new pixels.
class PinataNGon : public RingPolygon {
public:
    using RingPolygon::RingPolygon;

protected:
    void paint(Painter& painter) override;
};

}  // namespace ui
