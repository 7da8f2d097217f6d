#pragma once

#include "platform/display/ParticleEmitter.h"
#include "ui/Prelude.h"

namespace ui {

// An emitter whose configuration gives its spread and its particles' sizes in design pixels.
class ScaledParticleSystem : public ParticleEmitter {
public:
    // `document` is the XML of the configuration.
    ScaledParticleSystem(std::string_view document, Ptr<Texture> texture);
};

}  // namespace ui
