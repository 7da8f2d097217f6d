/*
 * Launches a staggered batch of randomly varied images from the constructor. Each image disposes
 * itself on landing, so the container empties but stays.
 */
#include "ui/animations/LevelParticlesAnimation.h"

#include <numbers>

#include "logic/managers/app/SfxManager.h"
#include "platform/core/Random.h"
#include "ui/utils/Views.h"

namespace ui {

LevelParticlesAnimation::LevelParticlesAnimation(int count, double startX, double endX) {
    for (int index = 0; index < std::clamp(count, 5, 30); ++index) {
        const Tween flight = launchParticle(index, startX, endX);
        // Tied to the first particle alone, so the sound plays once per stream, as the stream sets
        // off.
        if (index == 0) flight.onStart([] { SfxManager::play("RECEIVE_GP"); });
    }
}

Tween LevelParticlesAnimation::launchParticle(int index, double startX, double endX) {
    const auto particle = addChild(makeCenteredImage("giftPointParticle"));
    particle->setRotation(randomBetween(0, 2 * std::numbers::pi));
    particle->setX(startX);
    particle->setScale(randomBetween(0.7, 1.2));
    particle->setAlpha(randomBetween(0.8, 1));

    const double seconds = randomBetween(0.8, 1);
    const double sag = byCs(randomBetween(10, 50));
    // Start and end lie at y 0, with the sag between them. The last of 30 particles leaves at 0.15
    // + 0.02 * 29 = 0.73 s.
    return Tween::to(particle, seconds, {prop::x(endX), prop::y(0).through({sag})})
        .delay(0.15 + 0.02 * index)
        .ease(Ease::slowMotion(0.2, randomBetween(0.4, 0.6)))
        .onComplete(particle, &Image::dispose);
}

}  // namespace ui
