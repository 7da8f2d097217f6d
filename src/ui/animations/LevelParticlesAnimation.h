#pragma once

#include "platform/core/Tween.h"
#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace ui {

// A sagging stream of gift points between two places on a line. It starts at once, and leaves with its parent.
class LevelParticlesAnimation : public Container {
public:
    // The count is kept within 5 and 30.
    LevelParticlesAnimation(int count, double startX, double endX);

private:
    Tween launchParticle(int index, double startX, double endX);
};

}  // namespace ui
