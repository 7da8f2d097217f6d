/*
 * Plays sound files through SDL2_mixer and hands each caller a `Channel` to control its sound.
 * `SdlAudio::play` finds the file and measures it; the `Mixer` then streams a long one or decodes
 * it into memory, and notes the channel under its voice. Once a frame the mixer looks for channels
 * that have run out, frees their voices and announces their ends.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 512;             // 12 ms, so that a tap is heard at once.
constexpr uintmax_t LONG_FILE_BYTES = 200'000;  // Decoding more than this would cost a frame.

// Where a channel sounds: a numbered voice of the mixer, its one stream, or nowhere.
constexpr int STREAM = -1;
// Both are negative, so `voice >= 0` picks out numbered voices. That test matters, because
// SDL_mixer takes channel -1 to mean all channels at once.
constexpr int SILENT = -2;

class Channel : public SoundChannel {
public:
    explicit Channel(int voice) : voice(voice) {}

    double volume() const override { return _volume; }

    void setVolume(double volume) override {
        // NaN fails the comparison and so becomes 0, like a negative volume. A volume of 0.5 gives
        // level 64 of 128.
        _volume = volume > 0 ? std::min(volume, 1.0) : 0;
        const int level = roundToInt(_volume * MIX_MAX_VOLUME);
        if (voice == STREAM) Mix_VolumeMusic(level);
        if (voice >= 0) Mix_Volume(voice, level);
    }

    void stop() override {
        if (voice == STREAM) Mix_HaltMusic();
        if (voice >= 0) Mix_HaltChannel(voice);
        // Lets go of the voice, so that a caller who keeps this channel cannot change or stop the
        // sound that takes the voice next.
        voice = SILENT;
    }

    bool stopped() const { return voice == SILENT; }
    // A channel stopped by its owner does not count as played out, so no end is announced for it.
    bool playedOut() const { return !stopped() && !(voice == STREAM ? Mix_PlayingMusic() : Mix_Playing(voice)); }

private:
    int voice;
    double _volume = 1;
};

// Opens the file itself, since `Mix_LoadWAV` leaves a damaged one open.
Ptr<Mix_Chunk> decode(const Path& file) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source{SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose};
    return {source ? Mix_LoadWAV_RW(source.get(), SDL_FALSE) : nullptr, Mix_FreeChunk};
}

// The volume is set before the sound starts, since a mixer voice keeps the level of the sound
// before it.
Ptr<Channel> channelOn(int voice, double volume) {
    auto channel = make<Channel>(voice);
    channel->setVolume(volume);
    return channel;
}

}  // namespace

// The open audio device, with what it has decoded and what it plays.
class SdlAudio::Mixer : public Object {
public:
    static Ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) return make<Mixer>();
        // SDL counts the starts of a subsystem, so each successful one needs its own quit.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    ~Mixer() override {
        // Callers may still hold channels. Stopped ones no longer call the mixer, which is about
        // to close. The music and the chunks must also be freed before that.
        for (const auto& [voice, channel] : channels) channel->stop();
        stream.reset();
        decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Ptr<SoundChannel> play(const Path& file, bool isLong, double volume) {
        // Connected on playing and not on opening, because the event loop may not exist yet when
        // the device is opened.
        loop().enterFrame.add(this, &Mixer::announceEnds);
        // There is only one stream, so a second long file is decoded whole while the first still
        // plays.
        return isLong && isFree(STREAM) ? playStreamed(file, volume) : playDecoded(file, volume);
    }

private:
    Ptr<Channel> playStreamed(const Path& file, double volume) {
        stream.reset(Mix_LoadMUS(file.c_str()));
        if (!stream) return nullptr;
        const auto channel = channelOn(STREAM, volume);
        if (Mix_PlayMusic(stream.get(), 1) != 0) return nullptr;
        return channels[STREAM] = channel;
    }

    Ptr<Channel> playDecoded(const Path& file, double volume) {
        // A file that fails to decode leaves an empty entry, so the next play tries it again.
        auto& chunk = decoded[file];
        if (!chunk) chunk = decode(file);
        if (!chunk) return nullptr;
        const int voice = freeVoice();
        const auto channel = channelOn(voice, volume);
        if (Mix_PlayChannel(voice, chunk.get(), 0) < 0) return nullptr;
        return channels[voice] = channel;
    }

    // A sound that has run out but is not yet announced still holds its voice, so its end cannot
    // be lost to a new sound.
    bool isFree(int voice) const { return !channels.contains(voice) || channels.at(voice)->stopped(); }

    int freeVoice() const {
        int voice = 0;
        while (!isFree(voice)) ++voice;
        // -1 only asks for the number of voices. With voices 0 to 7 of 8 taken, voice 8 raises it
        // to 16.
        if (voice >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * voice);
        return voice;
    }

    // Polled, since the mixer's own end callbacks come on the audio thread.
    void announceEnds() {
        // Listeners may play or stop sounds and so change `channels`, hence the copy. The voice is
        // freed before the dispatch, so a listener can use it again at once.
        const auto snapshot = channels;
        for (const auto& [voice, channel] : snapshot) {
            if (!channel->playedOut()) continue;
            channel->stop();
            channels.erase(voice);
            channel->complete.dispatch();
        }
    }

    std::map<int, Ptr<Channel>> channels;
    std::map<Path, Ptr<Mix_Chunk>> decoded;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
};

SdlAudio::SdlAudio(std::filesystem::path applicationFolder)
    : folder(std::move(applicationFolder)), mixer(Mixer::open()) {}

Ptr<SoundChannel> SdlAudio::play(const std::string& file, double volume) {
    const Path path = folder / file;
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(path, missing);
    // A missing file gives null with or without an audio device.
    if (missing) return nullptr;
    return mixer ? mixer->play(path, bytes > LONG_FILE_BYTES, volume) : channelOn(SILENT, volume);
}

}  // namespace platform
