#pragma once

#include <filesystem>

#include "platform/core/Audio.h"

namespace platform {

// Sound through SDL2_mixer. Short files are decoded once and kept; a long one is decoded as it plays.
// Without an audio device every channel is silent and never ends.
class SdlAudio : public AudioOut {
public:
    // May be constructed before the event loop.
    explicit SdlAudio(std::filesystem::path applicationFolder);

    Ptr<SoundChannel> play(const std::string& file, double volume) override;

private:
    class Mixer;

    std::filesystem::path folder;
    Ptr<Mixer> mixer;
};

}  // namespace platform
