#pragma once

#include "ui/utils/Views.h"

namespace ui {

// Twelve rays of light around the origin, which turn slowly while on the stage. They take no touches.
class Sunbeams : public Container {
public:
    // `scale` is the one at which `show` ends. With `autoShow`, each coming onto the stage plays it.
    explicit Sunbeams(bool autoShow = false, double scale = 1, uint32_t color = Colors::WHITE);
    void init() override;

    // Grows, turns and fades in, after a delay in seconds.
    void show(double delay = 0);

private:
    void turn();

    bool autoShow;
    double shownScale;
};

}  // namespace ui
