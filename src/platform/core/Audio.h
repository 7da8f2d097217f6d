#pragma once

#include <string>

#include "platform/core/Signal.h"

namespace platform {

// One playing instance of a sound. It plays to its end whether or not anyone keeps it.
class SoundChannel : public Object {
public:
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;  // From 0 to 1.
    // Ends the sound without `complete`.
    virtual void stop() = 0;

    // Dispatched on the loop when the sound has played to its end.
    Signal<> complete;
};

// The device's sound output. It mixes with other apps' sound, and is silent where there is no audio device.
class AudioOut {
public:
    virtual ~AudioOut() = default;

    // Plays a sound file of the application folder once. Channels overlap freely. Null when the file is unusable.
    virtual Ptr<SoundChannel> play(const std::string& file, double volume) = 0;
};

}  // namespace platform
