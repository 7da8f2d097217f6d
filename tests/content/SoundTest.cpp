/*
 * Decodes the sound files to mono float samples and measures them: peak, loudness, pitch, and the
 * silence at either end. The fixture opens a dummy audio device whose format fixes what the
 * decoder delivers, so it has to be open before a file is read. The measuring functions take a
 * view of samples, which lets the tests apply them to a slice such as the first millisecond.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <span>

#include "support/Runtime.h"

namespace test {
namespace {

constexpr int RATE = 44100;
// Rounds down to 44 samples, so 100 of these are 4400 samples, slightly less than a tenth of a
// second.
constexpr size_t MILLISECOND = RATE / 1000;

using Wave = std::span<const float>;

// Relative to full scale: a peak of 1 gives 0 and a peak of 0.5 about -6. Pure silence gives minus
// infinity, which passes an upper limit and fails a lower one.
double peakDecibels(Wave wave) {
    float peak = 0;
    for (float sample : wave) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

// Of the loudest tenth of a second.
double loudnessDecibels(Wave wave) {
    constexpr size_t WINDOW = RATE / 10;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        // A running sum: the new sample's energy comes in and that of the sample leaving the
        // window goes out, so the whole wave takes a single pass.
        energy += std::pow(wave[i], 2) - (i < WINDOW ? 0 : std::pow(wave[i - WINDOW], 2));
        most = std::max(most, energy);
    }
    // Divides by the full window even if the wave is shorter, as if silence followed. The factor
    // is 10 because the energy is already squared; a level of -20 corresponds to an effective
    // amplitude of 0.1.
    return 10 * std::log10(most / WINDOW);
}

// Above middle C, from the spacing of the rising zero crossings.
double semitones(Wave wave) {
    std::vector<size_t> crossings;
    for (size_t i = 1; i < wave.size(); ++i) {
        if (wave[i - 1] < 0 && wave[i] >= 0) crossings.push_back(i);
    }
    // The crossings enclose one period fewer than their number: 45 of them across 4410 samples
    // make 44100 * 44 / 4410 = 440 Hz, which is 9 semitones. At least two crossings are needed.
    const double hertz = RATE * (crossings.size() - 1.0) / (crossings.back() - crossings.front());
    return 12 * std::log2(hertz / 261.63);
}

// Hears the baked files through the decoder that the game uses.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the device is opened; it lets the tests run on machines without a
        // sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // One channel of floats, with no deviation allowed by the last argument. Loaded sounds are
        // converted to this format, and decode relies on it.
        ASSERT_EQ(Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << SDL_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<float> decode(const std::string& name) {
        const Path file = contentFolder() / "assets/sounds" / (name + ".mp3");
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(name + ": " + SDL_GetError());
        // The chunk's length is in bytes. The samples are copied out because the chunk is freed on
        // return.
        std::vector<float> wave(chunk->alen / sizeof(float));
        std::memcpy(wave.data(), chunk->abuf, wave.size() * sizeof(float));
        return wave;
    }
};

TEST_F(Sounds, EveryEffectIsShortEvenlyLoudAndFreeOfClicksAndClipping) {
    std::vector<std::string> names = {"card_collect",           "challenge_fail",      "challenge_open",
                                      "challenge_open_recap",   "gift_open",           "level_up",
                                      "generic_wonder_appears", "rare_wonder_appears", "generic_challenge_appears",
                                      "rare_challenge_appears", "send_success",        "receive_giftpoints",
                                      "wonder_caught"};
    const std::pair<const char*, int> series[] = {{"button_tap", 3}, {"generic_tap", 8},   {"zindy_button_tap", 15},
                                                  {"wonder_tap", 3}, {"challenge_tap", 3}, {"buzz_", 4}};
    for (const auto& [stem, count] : series) {
        for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
    }
    for (const std::string& name : names) {
        const std::vector<float> wave = decode(name);
        EXPECT_LT(wave.size(), 3u * RATE) << name;
        EXPECT_LT(peakDecibels(wave), -3) << name;
        EXPECT_NEAR(loudnessDecibels(wave), -20, 3) << name;
        // A start close to full level would be heard as a click: with a peak of -6, the first
        // millisecond must stay below -21.
        EXPECT_LT(peakDecibels(Wave(wave).first(MILLISECOND)), peakDecibels(wave) - 15) << name;
        // The counterpart to the soft start: the sound must be audible within the first tenth of a
        // second, so that a tap feels answered.
        EXPECT_GT(peakDecibels(Wave(wave).first(100 * MILLISECOND)), -35) << name << " answers late";
        EXPECT_LT(peakDecibels(Wave(wave).last(5 * MILLISECOND)), -60) << name;
    }
}

TEST_F(Sounds, TheBigButtonsTapsClimbAMajorScale) {
    // Semitones above the first note; the eighth tap is one octave up at 12, the fifteenth two at
    // 24.
    const int scale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
    for (int tap = 1; tap <= 15; ++tap) {
        const std::vector<float> wave = decode("zindy_button_tap" + std::to_string(tap));
        // Leaves out the first 30 milliseconds, where the attack could blur the pitch, and
        // tolerates a tenth of a semitone.
        EXPECT_NEAR(semitones(Wave(wave).subspan(30 * MILLISECOND, 120 * MILLISECOND)), scale[tap - 1], 0.1) << tap;
    }
}

// The game starts each repeat from silence, so the track has to get there by itself, on the bar line.
TEST_F(Sounds, TheMusicComesRoundWithoutAGapOrAJump) {
    constexpr double BAR_SECONDS = 2.88;
    const std::vector<float> wave = decode("music");
    // The remainder is the signed distance to the nearest whole number of bars: 5.758 seconds is
    // 0.002 short of two bars and passes, where fmod would give 2.878.
    EXPECT_NEAR(std::remainder(static_cast<double>(wave.size()) / RATE, BAR_SECONDS), 0, 0.005);
    EXPECT_LT(peakDecibels(wave), -3);
    EXPECT_LT(std::abs(wave.front() - wave.back()), 0.001);
    EXPECT_LT(peakDecibels(Wave(wave).last(200 * MILLISECOND)), -50);
    // Looks at whole seconds only. The quiet end required above does not clash with this, as one
    // louder moment within the second is enough.
    for (size_t at = 0; at + RATE <= wave.size(); at += RATE) {
        EXPECT_GT(peakDecibels(Wave(wave).subspan(at, RATE)), -45) << "silence at second " << at / RATE;
    }
}

}  // namespace
}  // namespace test
