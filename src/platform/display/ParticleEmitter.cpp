/*
 * Simulates and draws the particles. `start` puts `advance` on the frame signal, where it ages the
 * particles, drops the dead, lets `emitDuring` add new ones and takes itself off once there is
 * neither time nor a particle left. The random numbers are drawn at birth in `newParticle`;
 * painting then works out place, size and colour from the particle's age.
 */
#include "platform/display/ParticleEmitter.h"

#include <algorithm>
#include <numbers>

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/render/Painter.h"

namespace platform {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;

double drawFrom(ParticleConfig::Range range) {
    return range.variance == 0 ? range.value : range.value + randomBetween(-range.variance, range.variance);
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view document, Ptr<Texture> texture)
    : config(ParticleConfig::parse(document)), texture(std::move(texture)) {}

void ParticleEmitter::dispose() {
    stop(true);
    DisplayObject::dispose();
}

void ParticleEmitter::start(double seconds) {
    // The lifespan test is negated so that a value that is not a number is refused as well.
    if (disposed() || config.maxParticles <= 0 || !(config.lifespan.value > 0)) return;
    timeLeft = seconds;
    loop().enterFrame.add(this, &ParticleEmitter::advance);
}

void ParticleEmitter::stop(bool clearParticles) {
    // `advance` stays on the signal, so that living particles go on ageing; it leaves by itself
    // when they are gone.
    timeLeft = 0;
    if (clearParticles) particles.clear();
    requestRepaint();
}

void ParticleEmitter::advance(double seconds) {
    // Ageing comes before the births, because a new particle already gets its age at the end of
    // this frame.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (emitting()) emitDuring(seconds);
    if (!emitting() && particles.empty()) loop().enterFrame.remove(this, &ParticleEmitter::advance);
    requestRepaint();
}

// Births are spread over the frame, so that a slow frame does not bunch them.
void ParticleEmitter::emitDuring(double seconds) {
    // 200 particles that live 3 seconds give a birth every 0.015 seconds.
    const double interval = config.lifespan.value / config.maxParticles;
    // `config` may change while emitting, and with an interval of 0 or less the loop below would
    // not end.
    if (!(interval > 0)) return stop();
    const double emittingTime = std::min(seconds, timeLeft);
    // Births are timed from the start of the frame. Those whose particles would be dead by its end
    // even with the longest life are skipped: in a frame of 10 seconds with a lifespan of 3 and a
    // variance of 1, the loop begins at 6.
    double birth = std::max(untilNextBirth, seconds - config.lifespan.value - config.lifespan.variance);
    for (; birth < emittingTime; birth += interval) {
        const Particle particle = newParticle(seconds - birth);
        // A birth refused because the emitter is full is not made up for later, as `birth` moves
        // on all the same.
        if (numParticles() < config.maxParticles && particle.age < particle.lifespan) particles.push_back(particle);
    }
    timeLeft -= emittingTime;
    // The rest of the interval carries over. With 0.015 between births, a frame of 0.04 has them
    // at 0, 0.015 and 0.03, and the next one comes 0.005 into the following frame. When the time
    // is up it goes back to 0, so a new start emits at once.
    untilNextBirth = emitting() ? birth - emittingTime : 0;
}

ParticleEmitter::Particle ParticleEmitter::newParticle(double age) const {
    const double angle = drawFrom(config.angle) * DEGREE;
    Particle particle{
        .age = age,
        .lifespan = drawFrom(config.lifespan),
        .origin = {drawFrom({0, config.spread.x}), drawFrom({0, config.spread.y})},
        .velocity = Point{std::cos(angle), std::sin(angle)} * drawFrom(config.speed),
        .size = {drawFrom(config.startSize), drawFrom(config.endSize)},
        .rotation = {drawFrom(config.startRotation) * DEGREE, drawFrom(config.endRotation) * DEGREE},
    };
    for (size_t channel = 0; channel < particle.color.size(); ++channel) {
        // Both ends are clamped here, so that every value between them fits a byte when painted.
        const double from = std::clamp(drawFrom(config.startColor[channel]), 0.0, 1.0);
        const double to = config.keepsColor ? from : std::clamp(drawFrom(config.endColor[channel]), 0.0, 1.0);
        particle.color[channel] = {from, to};
    }
    return particle;
}

void ParticleEmitter::paint(Painter& painter) {
    if (!texture) return;
    for (const Particle& particle : particles) paintParticle(painter, particle);
}

void ParticleEmitter::paintParticle(Painter& painter, const Particle& particle) const {
    const double age = particle.age;
    // `advance` keeps only particles younger than their lifespan, so this stays below 1 and never
    // divides by 0.
    const double progress = age / particle.lifespan;
    // Motion under constant acceleration, worked out afresh from the age. Gravity is not kept in
    // the particle but read from `config` at each paint.
    const Point place = particle.origin + particle.velocity * age + config.gravity * (age * age / 2);
    // The size is a width, and one scale serves both axes: 32 with a texture 64 wide gives 0.5. A
    // size that runs below 0 counts as 0, as a negative scale would turn the picture round.
    const double scale = std::max(particle.size.at(progress), 0.0) / texture->width();
    const double cos = scale * std::cos(particle.rotation.at(progress));
    const double sin = scale * std::sin(particle.rotation.at(progress));
    const auto channel = [&](int index) {
        return static_cast<uint32_t>(roundToInt(255 * particle.color[index].at(progress)));
    };

    const Painter::Scope scope(painter);
    // The inner translation puts the texture's middle on the origin, so that it turns and scales
    // about its centre. Alpha goes in here, since the colour below holds only red, green and blue.
    painter.enter(Matrix{cos, sin, -sin, cos, place.x, place.y} *
                      Matrix::translation({-texture->width() / 2, -texture->height() / 2}),
                  particle.color[3].at(progress));
    painter.drawRect(texture->surface(), texture->content(), texture->uv(),
                     channel(0) << 16 | channel(1) << 8 | channel(2));
}

}  // namespace platform
