/*
 * Plays generated sound files through SDL's disk driver and compares the recorded samples and the
 * number of finished channels with what mixing should give. The constructor chooses the driver and
 * writes the sounds before a test opens its audio object. Completion listeners count ends while
 * the device thread plays in real time, and the recording is read once the audio object is gone.
 */
#include "platform/desktop/SdlAudio.h"

#include <cstring>
#include <thread>

#include "support/Runtime.h"

namespace test {
namespace {

// Plays into a file, so that the tests can look at what a speaker would get.
struct SdlAudioTest : RuntimeTest {
    static constexpr int16_t LEVEL = 1000;

    // SDL reads these variables when audio is opened, so they must be set first. At 44,100 frames
    // a second the effect lasts 0.5 s and the track about 1.36 s.
    SdlAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        writeFlatSound("effect.wav", 22'050);
        writeFlatSound("track.wav", 60'000);
    }

    // Stereo, 44.1 kHz, every sample at `LEVEL`.
    static void writeFlatSound(const std::string& name, uint32_t frames) {
        // The argument's type decides how many bytes are written: four for an int, two for a
        // sample. The header below packs two 16-bit fields into one int, so 0x20001 is format 1
        // followed by 2 channels on a little-endian machine.
        const auto bytes = [](auto number) { return std::string(reinterpret_cast<char*>(&number), sizeof number); };
        std::string wave = "RIFF" + bytes(36 + frames * 4) + "WAVEfmt " + bytes(16) + bytes(0x20001) + bytes(44100) +
                           bytes(44100 * 4) + bytes(0x100004) + "data" + bytes(frames * 4);
        for (uint32_t sample = 0; sample < frames * 2; ++sample) wave += bytes(LEVEL);
        ASSERT_FALSE(files::write(testFolder() / name, wave));
    }

    // The channel is used at once, so this needs a play that succeeded.
    Ptr<SoundChannel> counted(const Ptr<SoundChannel>& channel) {
        channel->complete.add(unowned, [this] { ++ends; });
        return channel;
    }

    // The device plays in real time, on its own thread.
    bool waitForEnds(int count) {
        return runUntil([&] {
            std::this_thread::sleep_for(10ms);
            return ends >= count;
        });
    }

    int loudestSample() const {
        const std::string raw = files::read(output).value();
        std::vector<int16_t> samples(raw.size() / 2);
        std::memcpy(samples.data(), raw.data(), samples.size() * 2);
        return std::ranges::max(samples);
    }

    const Path output = testFolder() / "speaker.raw";
    int ends = 0;
};

TEST_F(SdlAudioTest, ChannelsOverlapAtTheirVolumesAndEndOnTheLoop) {
    {
        // The block destroys the audio object before the recording is read.
        SdlAudio audio(testFolder());
        counted(audio.play("track.wav", 0))->setVolume(0.25);
        const auto stopped = counted(audio.play("effect.wav", 0));
        // A stopped channel must not report an end, so 13 ends remain: the track and twelve
        // effects.
        stopped->stop();
        for (int effect = 0; effect < 12; ++effect) counted(audio.play("effect.wav", 0.5));
        stopped->setVolume(1);  // Its voice now belongs to another sound.
        ASSERT_TRUE(waitForEnds(13));
        // Further frames would reveal a late fourteenth end.
        runFrames(3);
        EXPECT_EQ(ends, 13);
    }
    // All voices overlap at the peak: 12 x 500 + 250 = 6250, well within 16 bits, so nothing is
    // clipped.
    EXPECT_EQ(loudestSample(), 12 * LEVEL / 2 + LEVEL / 4);
}

TEST_F(SdlAudioTest, UnusableFilesGiveNoChannel) {
    ASSERT_FALSE(files::write(testFolder() / "damaged.mp3", "not a sound"));
    SdlAudio audio(testFolder());
    EXPECT_FALSE(audio.play("damaged.mp3", 1));
    EXPECT_FALSE(audio.play("missing.mp3", 1));
}

TEST_F(SdlAudioTest, NoDeviceMeansSilence) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudio audio(testFolder());
    const auto channel = counted(audio.play("track.wav", 0.25));
    // Ten seconds is far longer than the track, yet no end may be reported.
    advance(10s);
    EXPECT_EQ(channel->volume(), 0.25);
    EXPECT_EQ(ends, 0) << "a track that ended at once would be restarted in every frame";
}

}  // namespace
}  // namespace test
