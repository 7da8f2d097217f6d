/*
 * Plays one wonder as repeated rises out of a clipping container. `start` moves the graphic into
 * `slit`, and `springUp` then picks a place, runs the rise and arms `timeOut`. A touch cancels
 * that timer, then either completes the catch in the base class or springs the graphic up
 * elsewhere with a fresh timer.
 */
#include "ui/overlays/wonders/patterns/Animation4.h"

#include "logic/managers/app/SfxManager.h"
#include "ui/animations/Burst.h"

namespace ui {

void Animation4::start() {
    bounds = getInsideBoundsForGraphic(*mainGraphic);
    slit = wonder.add<Container>();
    slit->addChild(mainGraphic);
    springUp();
}

void Animation4::springUp() {
    // The last rise may still be running, and its tweens would pull the graphic and the clip back
    // to the old place.
    Tween::killAll(*mainGraphic);
    Tween::killAll(*slit);
    resetPose();

    const Point place = randomPointIn(bounds);
    const double width = mainGraphic->width();
    const double height = mainGraphic->height();
    // The clip starts empty on the bottom edge. With a height of 100 and a place at y 300, its top
    // goes from 350 to 250 while the graphic goes from 400 to 300.
    slit->setClipRect({place.x - width / 2, place.y + height / 2, width, 0});
    Tween::to(slit, 0.5, {prop::clipTop(place.y - height / 2)})
        .delay(0.1)
        .ease(Ease::BackOut)
        .onComplete(slit, &Container::clearClipRect);
    mainGraphic->setPosition(place.x, place.y + height);
    Tween::to(mainGraphic, 0.5, {prop::y(place.y), prop::rotation(rotation)}).delay(0.1).ease(Ease::BackOut);

    timeOut = loop().after(toMillis(duration), {this, &Animation4::onWonderMissed});
    startBounce();
}

void Animation4::onWonderGraphicInteractionComplete(Point catchPoint) {
    timeOut.cancel();
    if (countTouch()) return Animation::onWonderGraphicInteractionComplete(catchPoint);
    SfxManager::play("WONDER_TAP");
    const auto burst = wonder.add<Burst>();
    burst->setPosition(mainGraphic->position());
    burst->setTouchable(false);
    springUp();
}

void Animation4::onWonderMissed() {
    Animation::onWonderMissed();
    // Checked after the base call, since there may be no graphic left to shrink.
    if (mainGraphic)
        Tween::to(mainGraphic, 0.2, {prop::scale(mainGraphic->scale() / 2), prop::alpha(0)}).ease(Ease::BackIn);
}

}  // namespace ui
