/*
 * Turns one holder per ray to its own angle, so that the same tween along x sends each ray
 * outwards in its own direction.
 */
#include "ui/animations/Burst.h"

#include <numbers>

#include "logic/assets/Assets.h"
#include "platform/display/Props.h"
#include "ui/utils/Metrics.h"

namespace ui {

void Burst::init() {
    constexpr int RAYS = 8;
    constexpr double DURATION = durationMs / 1000.0;
    setTouchable(false);

    const auto texture = Assets::getTexture("burst");
    for (int index = 0; index < RAYS; ++index) {
        const auto holder = add<Container>();
        holder->setRotation(index * 2 * std::numbers::pi / RAYS);

        const auto ray = holder->add<Image>(texture);
        // Mirrored, the ray reaches back from its x towards the centre, so shrinking scaleX to 0
        // pulls its tail up to the tip.
        ray->setScaleX(-1);
        ray->setAlpha(0.8);
        ray->setPosition(byCs(reach - distance), -texture->height() / 2);
        Tween::to(ray, DURATION, {prop::scaleX(0), prop::alpha(0)}).ease(Ease::Linear);
        Tween::to(ray, DURATION, {prop::x(byCs(reach))}).ease(Ease::ExpoOut);
    }
    Tween::delayedCall(DURATION, this, &Burst::dispose);
}

}  // namespace ui
