/*
 * Renders a recipe to samples in a fixed order of passes over one buffer. Each note gets its own
 * Voice, whose output is added to the mix, so notes and tracks may overlap. Reverberation comes
 * next, then the gain, because the loudness must be measured on the finished sound. The end is cut
 * only after that, since the threshold of silence is an absolute level, and the fade comes last
 * because it counts back from the final end.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/sound/Recipe.h"

namespace bake {
namespace {

using std::numbers::pi;

constexpr double TIME_CONSTANTS_TO_SILENCE = 8;  // About −70 dB.
constexpr double VIBRATO_HERTZ = 6;
constexpr double HIGHEST_HERTZ = 12000;
constexpr double ROOM_SECONDS = 1.2;      // For the reverberation to fall by 60 dB.
constexpr double LOUDNESS_DB = -18;       // Of the loudest stretch of every sound.
constexpr double LOUDNESS_SECONDS = 0.1;  // About as long as the ear sums a short sound.
constexpr double PEAK_DB = -4;            // Leaves room for the encoder's overshoot and for sounds that overlap.
constexpr double SILENCE_DB = -60;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// From 0 to 1 without a corner at either end.
double smoothRise(double share) {
    // Past 1 the cosine would turn down again, and a note would pulse after its attack.
    return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * share);
}

// One note of one instrument, sample by sample.
class Voice {
public:
    Voice(const Instrument& instrument, const Note& note) : instrument(instrument), note(note) {}

    // With an attack of 0.01 and a decay of 0.5 a note rings out after 4.01 seconds; a length of
    // 0.2 and a release of 0.1 end it at 1.0 instead.
    double duration() const {
        const double rungOut = instrument.attack + instrument.decay * TIME_CONSTANTS_TO_SILENCE;
        if (!instrument.release) return rungOut;
        return std::min(rungOut, note.length + *instrument.release * TIME_CONSTANTS_TO_SILENCE);
    }

    // Call it once per sample and in order: the envelopes follow `time`, but the phase and the
    // filter move on by one sample with each call.
    double next(double time) {
        const double hertz = pitchAt(time);
        const double decayed = std::max(0.0, time - instrument.attack) / instrument.decay;
        const double released = instrument.release ? std::max(0.0, time - note.length) / *instrument.release : 0;
        // Noise decays as a whole, whereas tone() applies the decay to each partial at its own
        // rate.
        const double wave = instrument.noise ? noise(hertz) * std::exp(-decayed) : tone(hertz, decayed);
        return wave * smoothRise(time / instrument.attack) * std::exp(-released);
    }

private:
    double pitchAt(double time) const {
        if (instrument.slide == 0 && instrument.vibrato == 0) return note.frequency;
        // The slide is an offset that dies away towards the written pitch: a slide of 12 starts an
        // octave above and is about 4.4 semitones above after slideTime.
        const double semitones = instrument.slide * std::exp(-time / instrument.slideTime) +
                                 instrument.vibrato * std::sin(2 * pi * VIBRATO_HERTZ * time);
        return note.frequency * std::exp2(semitones / 12);
    }

    double tone(double hertz, double decayed) {
        // Summing the phase keeps the wave unbroken while the pitch moves. It isn't wrapped at 2
        // pi, since partials with fractional ratios would then jump.
        phase += 2 * pi * hertz / SAMPLE_RATE;
        double sum = 0;
        for (const Instrument::Partial& partial : instrument.partials) {
            // Tested against the written pitch, not the current one, so no partial drops in or out
            // during a slide or vibrato.
            if (note.frequency * partial.ratio > HIGHEST_HERTZ) continue;
            sum += partial.gain * std::exp(-decayed / partial.decayShare) * std::sin(phase * partial.ratio);
        }
        return sum;
    }

    // White noise through a state-variable band-pass filter.
    double noise(double hertz) {
        constexpr double DAMPING = 0.35;
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        // The filter becomes unstable when this factor grows too large; the cap at 6000 Hz holds
        // it to about 0.83.
        const double tuning = 2 * std::sin(pi * std::min(hertz, HIGHEST_HERTZ / 2) / SAMPLE_RATE);
        // `low` must be updated first, as the next line uses its new value.
        low += tuning * band;
        band += tuning * (white - low - DAMPING * band);
        return band;
    }

    const Instrument& instrument;
    const Note& note;
    double phase = 0;
    double low = 0;
    double band = 0;
    // The fixed seed gives the same noise for every note and every bake.
    std::minstd_rand random{1};
};

void play(const Track& track, Samples& mix) {
    for (const Note& note : track.notes) {
        Voice voice(track.instrument, note);
        const size_t first = samplesIn(note.start);
        const size_t count = samplesIn(voice.duration());
        // Only ever grows the mix, as an earlier note may ring on beyond this one.
        mix.resize(std::max(mix.size(), first + count));
        for (size_t i = 0; i < count; ++i) {
            mix[first + i] += static_cast<float>(track.gain * voice.next(static_cast<double>(i) / SAMPLE_RATE));
        }
    }
}

// Many faint echoes at unrelated delays, then all-pass filters that blur them together.
void addRoom(Samples& mix, double share) {
    constexpr size_t ECHO_DELAYS[] = {1123, 1289, 1427, 1559, 1699, 1847};
    constexpr size_t BLUR_DELAYS[] = {557, 337, 223};
    // Makes space for the echoes to die away after the last note.
    mix.resize(mix.size() + samplesIn(ROOM_SECONDS));
    Samples wet(mix.size());
    for (size_t delay : ECHO_DELAYS) {
        // The longer the delay, the weaker the feedback, so that all echoes fade equally fast:
        // about 0.86 for 1123 samples and 0.79 for 1847.
        const auto feedback = static_cast<float>(fromDecibels(-60.0 * delay / samplesIn(ROOM_SECONDS)));
        Samples echo(mix.size());
        for (size_t i = delay; i < mix.size(); ++i) {
            echo[i] = mix[i - delay] + feedback * echo[i - delay];
            wet[i] += echo[i] / std::size(ECHO_DELAYS);
        }
    }
    for (size_t delay : BLUR_DELAYS) {
        // The filter needs its unfiltered input from `delay` samples back, which `wet` no longer
        // holds once overwritten.
        const Samples input = wet;
        for (size_t i = 0; i < wet.size(); ++i) {
            wet[i] = -0.5f * input[i] + (i < delay ? 0 : input[i - delay] + 0.5f * wet[i - delay]);
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += static_cast<float>(share) * wet[i];
}

void setLoudness(Samples& mix, double decibels) {
    const size_t window = samplesIn(LOUDNESS_SECONDS);
    double energy = 0;
    double mostEnergy = 0;
    double peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum over the last 0.1 seconds: each new sample enters as the one a window
        // earlier leaves.
        energy += std::pow(mix[i], 2) - (i < window ? 0 : std::pow(mix[i - window], 2));
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(mix[i]));
    }
    // Pure silence has no loudness to scale and would divide by zero.
    if (peak == 0) return;
    // The smaller gain wins, so a sound with sharp peaks may stay below its loudness: a peak of
    // 0.8 allows no more than 0.63 / 0.8, about 0.79.
    const double gain = std::min(fromDecibels(decibels) / std::sqrt(mostEnergy / window), fromDecibels(PEAK_DB) / peak);
    for (float& sample : mix) sample *= static_cast<float>(gain);
}

size_t audibleLength(const Samples& mix) {
    const double silence = fromDecibels(SILENCE_DB);
    // Counts up to and including the last sample above the threshold, or 0 if there is none.
    return mix.rend() -
           std::find_if(mix.rbegin(), mix.rend(), [=](float sample) { return std::abs(sample) > silence; });
}

void fadeOut(Samples& mix, double seconds) {
    const size_t count = std::min(mix.size(), samplesIn(seconds));
    // Runs backwards from the last sample, which is multiplied by 0.
    for (size_t i = 0; i < count; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(smoothRise(1.0 * i / count));
}

}  // namespace

Samples synthesise(const Recipe& recipe) {
    Samples mix;
    for (const Track& track : recipe.tracks) play(track, mix);
    if (recipe.room > 0) addRoom(mix, recipe.room);
    setLoudness(mix, LOUDNESS_DB + recipe.trim);
    // A given length is met exactly, by cutting or by adding zeros.
    mix.resize(recipe.length ? samplesIn(*recipe.length) : audibleLength(mix));
    fadeOut(mix, recipe.length ? 0.5 : 0.03);
    return mix;
}

}  // namespace bake
