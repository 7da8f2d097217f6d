/*
 * Crosses the screen in waves, changing direction with each pass. A touch that does not yet catch
 * cuts the pass short and starts the next one, without adding to moveCount.
 */
#include "ui/overlays/wonders/patterns/Animation3.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace ui {

void Animation3::init() {
    Animation::init();
    // pass() reads both values unchecked, and relies on dataError to keep the pattern from being
    // started.
    if (customValues.size() < 2) {
        handleAnimationDataError("customValues must contain 2 values (oscillation range and count)");
    }
}

void Animation3::start() {
    pass();
}

void Animation3::pass() {
    // After a touch the old crossing, wave and bounce are still running, and would pull the
    // graphic against the new ones.
    Tween::killAll(*mainGraphic);
    resetPose();
    movingRight = !movingRight;

    const Rect lanes = getOutsideBoundsForGraphic(*mainGraphic);
    const double amplitude = textToNumber(customValues[0]) * rangeY;
    const int halfWaves = std::max(1, truncateToInt(textToNumber(customValues[1])));
    // Leaves room for the wave, which rises from y by the amplitude. With a band of 400, an
    // amplitude of 100 and a height of 80, y lies between 140 and 360, and the crest between 40
    // and 260.
    const double y = lanes.y + amplitude + (rangeY - amplitude - mainGraphic->height()) * randomUnit();
    mainGraphic->setPosition(movingRight ? lanes.x : lanes.right(), y);

    tween(duration, {prop::x(movingRight ? lanes.right() : lanes.x), prop::rotation(rotation)}, Ease::Linear,
          {this, &Animation3::onPassEnd})
        .delay(delay);
    tween(duration / halfWaves, {prop::y(y - amplitude)}, Ease::QuadInOut).delay(delay).yoyo().repeat(halfWaves - 1);
    startBounce();
}

void Animation3::onPassEnd() {
    ++moveCount == count ? onWonderMissed() : pass();
}

void Animation3::onWonderGraphicInteractionComplete(Point catchPoint) {
    countTouch() ? Animation::onWonderGraphicInteractionComplete(catchPoint) : pass();
}

}  // namespace ui
