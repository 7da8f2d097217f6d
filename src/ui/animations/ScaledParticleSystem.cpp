/*
 * Lets the base class read the document, then converts the listed lengths in place, once; whatever
 * else the configuration holds stays as given.
 */
#include "ui/animations/ScaledParticleSystem.h"

#include "ui/utils/Metrics.h"

namespace ui {

ScaledParticleSystem::ScaledParticleSystem(std::string_view document, Ptr<Texture> texture)
    : ParticleEmitter(document, std::move(texture)) {
    for (double* length : {&config.spread.x, &config.spread.y, &config.startSize.value, &config.startSize.variance,
                           &config.endSize.value, &config.endSize.variance}) {
        *length = byCs(*length);
    }
}

}  // namespace ui
