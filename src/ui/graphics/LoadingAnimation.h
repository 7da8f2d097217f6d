#pragma once

#include "platform/display/RingPolygon.h"
#include "ui/utils/Views.h"

namespace ui {

// The spinner: an arc around the origin that grows into a ring, whose tail then chases its head.
class LoadingAnimation : public Container {
public:
    // The outer radius, in screen pixels; -1 for the usual one.
    explicit LoadingAnimation(double size = -1);
    void init() override;

    // Showing it starts a fresh loop.
    void setVisible(bool visible) override;

    // In degrees.
    double startAngle() const { return ring->startAngle(); }
    double endAngle() const { return ring->endAngle(); }
    void setStartAngle(double degrees) { ring->setStartAngle(degrees); }
    void setEndAngle(double degrees) { ring->setEndAngle(degrees); }

private:
    void startLoop();

    Ptr<RingPolygon> ring;
};

}  // namespace ui
