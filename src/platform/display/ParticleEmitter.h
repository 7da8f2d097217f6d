#pragma once

#include <limits>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleConfig.h"
#include "platform/display/Texture.h"

namespace platform {

// Emits copies of one picture. It follows the frames by itself from `start` until its last particle has died, on
// the stage or off it. It has no size and takes no touches.
class ParticleEmitter : public DisplayObject {
public:
    // `document` is the XML of a `ParticleConfig`.
    ParticleEmitter(std::string_view document, Ptr<Texture> texture);

    void dispose() override;

    void start(double seconds = std::numeric_limits<double>::infinity());
    // Stops emitting; the particles live on unless cleared.
    void stop(bool clearParticles = false);
    bool emitting() const { return timeLeft > 0; }
    int numParticles() const { return static_cast<int>(particles.size()); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(Rect{}); }

    // Read at the birth of each particle.
    ParticleConfig config;

protected:
    void paint(Painter& painter) override;

private:
    // A value that moves evenly over a particle's life.
    struct Course {
        double from = 0;
        double to = 0;

        double at(double progress) const { return from + (to - from) * progress; }
    };

    struct Particle {
        double age = 0;
        double lifespan = 0;
        Point origin;
        Point velocity;
        Course size;
        Course rotation;
        std::array<Course, 4> color;
    };

    void advance(double seconds);
    void emitDuring(double seconds);
    Particle newParticle(double age) const;
    void paintParticle(Painter& painter, const Particle& particle) const;

    Ptr<Texture> texture;
    std::vector<Particle> particles;
    double timeLeft = 0;
    double untilNextBirth = 0;
};

}  // namespace platform
