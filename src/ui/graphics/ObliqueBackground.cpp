/*
 * Slides an oversized, tilted gradient across the stage inside a container that moves along x.
 * Both sweeps go through `sweepTo`, which drops the running one first.
 */
#include "ui/graphics/ObliqueBackground.h"

namespace ui {

ObliqueBackground::ObliqueBackground(uint32_t color1, uint32_t color2)
    : gradient(band->add<GradientBackground>(color1, color2)) {
    setSize(sW(), sH());
    gradient->setSize(2 * sW(), 3 * sH());
    gradient->setRotation(-0.5);
    addChild(makeDimmer(0));
}

void ObliqueBackground::animateIn(double delay, Callback<> callback) {
    setAlpha(1);
    band->setX(-band->width());
    sweepTo(-gradient->width() / 2, 0.4, delay, std::move(callback));
}

void ObliqueBackground::animateOut(double delay, Callback<> callback) {
    // Sets no starting x, so a sweep out begun halfway through the sweep in carries on from there
    // without a jump.
    sweepTo(gradient->width() / 2, 0.3, delay, std::move(callback));
}

void ObliqueBackground::sweepTo(double x, double seconds, double delay, Callback<> callback) {
    Tween::killAll(*band);
    Tween::to(band, seconds, {prop::x(x)}).delay(delay).ease(Ease::Linear).onComplete(std::move(callback));
}

}  // namespace ui
