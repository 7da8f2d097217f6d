#pragma once

#include "ui/animations/ScaledParticleSystem.h"

namespace ui {

// A second of confetti that rains over the stage's whole width. It places itself, for a parent at the stage's origin.
class Confetti : public ScaledParticleSystem {
public:
    // It starts so many seconds after it is made.
    explicit Confetti(double delay = 0.3);
    void init() override;

private:
    double delay;
};

}  // namespace ui
