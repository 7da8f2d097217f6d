/*
 * Builds the whole flight in advance as one timeline: a growing step of 0.3 seconds, then `count`
 * jumps of `duration` seconds each. The end of the last jump counts as a miss.
 */
#include "ui/overlays/wonders/patterns/Animation5.h"

#include "platform/core/Random.h"

namespace ui {

void Animation5::start() {
    bounds = getInsideBoundsForGraphic(*mainGraphic);
    placeUnseen(randomPointIn(bounds));

    std::vector<Tween> steps{
        Tween::to(mainGraphic, 0.3, {prop::scale(size_factor), prop::alpha(1)}).ease(Ease::ExpoInOut)};
    for (int jump = 0; jump < count; ++jump) {
        const Point to = jumpTarget(jump);
        steps.push_back(Tween::to(mainGraphic, duration, {prop::x(to.x), prop::y(to.y), prop::rotation(rotation)})
                            .ease(Ease::ExpoInOut));
    }
    // With no jumps the last step would be the growing one, which must not end in a miss.
    if (count > 0) steps.back().onComplete(this, &Animation5::onWonderMissed);
    timeline(steps);
}

// Every other jump ends in the left half, which makes a zigzag.
Point Animation5::jumpTarget(int jump) const {
    Point target = randomPointIn({bounds.x, bounds.y, bounds.width / 2, bounds.height});
    // In a band from 0 to 400, x starts between 0 and 200, and jumps 0, 2, 4 add up to 200 more,
    // so they can land anywhere across it.
    if (jump % 2 == 0) target.x += bounds.width / 2 * randomUnit();
    return target;
}

}  // namespace ui
