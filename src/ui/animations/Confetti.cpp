/*
 * Prepares an emitter above the stage's top edge, then starts it for one second after the delay.
 */
#include "ui/animations/Confetti.h"

#include "logic/assets/Assets.h"
#include "logic/assets/Embeds.h"
#include "platform/core/Files.h"
#include "platform/core/Tween.h"
#include "ui/utils/Metrics.h"

namespace ui {

Confetti::Confetti(double delay)
    : ScaledParticleSystem(files::readEmbedded(Embeds::ConfettisConfig).value_or(""),
                           Assets::getTexture("confettiParticle")),
      delay(delay) {
    setScaleY(-1);
    setPosition(sW() / 2, -byCs(50));
    // Set after the base class has scaled the configuration, because sW() is already in screen
    // pixels.
    config.spread.x = sW();
}

void Confetti::init() {
    Tween::delayedCall(delay, this, [this] {
        if (!disposed()) start(1);
    });
}

}  // namespace ui
