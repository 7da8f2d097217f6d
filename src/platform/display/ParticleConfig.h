#pragma once

#include <array>
#include <string_view>

#include "platform/core/Geometry.h"

namespace platform {

// What an emitter emits. Distances are in the emitter's space, times in seconds, angles in degrees clockwise from
// the right. As a document, in which every element may be left out:
//
//     <emitter maxParticles="200">
//       <spread x="320" y="0"/>
//       <gravity x="0" y="-200"/>
//       <lifespan value="3" variance="1"/>       likewise speed, angle, startSize, endSize, startRotation, endRotation
//       <startColor red="1" green="0.5" blue="0.5" alpha="1"/>      likewise startColorVariance, endColor,
//     </emitter>                                                    endColorVariance
//
// Without `endColor` a particle keeps the colour it was born with.
struct ParticleConfig {
    // Each particle draws its own number, up to `variance` on either side of `value`.
    struct Range {
        double value = 0;
        double variance = 0;
    };
    using ColorRange = std::array<Range, 4>;  // Red, green, blue and alpha, from 0 to 1.

    // A malformed document gives an emitter of no particles.
    static ParticleConfig parse(std::string_view document);

    // Alive at once; with the lifespan this sets the rate.
    int maxParticles = 0;
    // How far to either side of the origin a particle may start.
    Point spread;
    Point gravity;
    Range lifespan{1};
    Range speed;
    Range angle;
    // A particle's width.
    Range startSize{16};
    Range endSize{16};
    Range startRotation;
    Range endRotation;
    ColorRange startColor{{{1}, {1}, {1}, {1}}};
    ColorRange endColor = startColor;
    bool keepsColor = true;
};

}  // namespace platform
