#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace ui {

// Eight rays that flash outwards from the origin. It starts at once and removes itself.
class Burst : public Container {
public:
    static constexpr int durationMs = 600;

    // In design pixels: how far from the centre the rays end, and how far they travel to get there.
    explicit Burst(double width = 70, double distance = 40) : reach(width), distance(distance) {}
    void init() override;

private:
    double reach;
    double distance;
};

}  // namespace ui
