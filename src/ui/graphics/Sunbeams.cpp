/*
 * Builds a fan of rays, brings it in with a tween, then turns it a little each frame. `turn` waits
 * while a tween runs, so the two do not fight over the rotation.
 */
#include "ui/graphics/Sunbeams.h"

#include <numbers>

namespace ui {

namespace {

constexpr int NUM_RAYS = 12;
// A step per frame, so the speed follows the frame rate: at 60 frames a second, a full turn takes
// about 70 seconds.
constexpr double RADIANS_PER_FRAME = -0.0015;

}  // namespace

Sunbeams::Sunbeams(bool autoShow, double scale, uint32_t color) : autoShow(autoShow), shownScale(scale) {
    setTouchable(false);
    for (int i = 0; i < NUM_RAYS; ++i) {
        const auto ray = addChild(Assets::getImage("sunbeam"));
        // With the pivot at its foot, each ray swings around the origin.
        ray->alignPivot(Align::Center, VAlign::Bottom);
        ray->setRotation(2 * std::numbers::pi * i / NUM_RAYS);
        ray->setColor(color);
    }
}

void Sunbeams::init() {
    if (autoShow) addedToStage.add(this, [this] { show(); });
    enterFrame.add(this, &Sunbeams::turn);
}

void Sunbeams::show(double delay) {
    setRotation(std::numbers::pi / 4);
    setAlpha(0);
    setScale(shownScale / 2);
    Tween::to(this, 1, {prop::rotation(0), prop::alpha(1), prop::scale(shownScale)}).delay(delay).ease(Ease::SineOut);
}

void Sunbeams::turn() {
    // Hidden rays stand still, so that they do not keep the stage redrawing.
    if (showing() && !Tween::isTweening(*this)) setRotation(rotation() + RADIANS_PER_FRAME);
}

}  // namespace ui
