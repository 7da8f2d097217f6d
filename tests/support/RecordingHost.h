#pragma once

#include <map>

#include "platform/core/Audio.h"
#include "platform/core/Extension.h"
#include "platform/core/Host.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Settings.h"

namespace test {

// An extension that notes each call, then answers from a table or passes the call to a real extension.
class RecordingExtension : public platform::Extension {
public:
    platform::Json call(const std::string& name, const platform::Json& args) override;

    // Puts a real extension behind this one; its status events are passed on.
    void backWith(platform::Ptr<platform::Extension> extension);
    // The arguments of each call of that name so far.
    std::vector<platform::Json> calls(const std::string& name) const;
    // Drops the calls noted so far.
    void forgetCalls() { history.clear(); }

    // Fixed answers by call name. They come before the real extension's.
    std::map<std::string, platform::Json> answers;

private:
    platform::Ptr<platform::Extension> real;
    std::vector<std::pair<std::string, platform::Json>> history;
};

// Notes what is played. A channel ends when the test dispatches its `complete`.
class RecordingAudio : public platform::AudioOut {
public:
    struct Playback {
        std::string file;
        platform::Ptr<platform::SoundChannel> channel;
    };

    platform::Ptr<platform::SoundChannel> play(const std::string& file, double volume) override;

    std::vector<Playback> played;
};

// A 640 x 1136 Android phone whose folders lie under `root`, and that notes whatever it is asked to do.
// Set ZINDYKIV_LOG=1 to see the log while a test runs.
class RecordingHost : public platform::Host {
public:
    explicit RecordingHost(const std::filesystem::path& root);

    const platform::DeviceFacts& device() const override { return facts; }
    const platform::Folders& folders() const override { return paths; }
    const platform::Settings& settings() const override { return configured; }
    platform::MemoryUse memoryUse() const override { return {.process = 64 << 20, .heap = 16 << 20}; }
    platform::KeyStore& keyStore() override { return keys; }
    platform::AudioOut& audio() override { return sounds; }
    platform::Ptr<platform::Extension> extension(const std::string& id) override;
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void log(const std::string& line) override;

    // The extension of that id, made on first use.
    RecordingExtension& recorder(const std::string& id);
    // Whether a line of the log contains `part`.
    bool logged(const std::string& part) const;
    // Forgets the log, the sounds, the addresses and the extensions' calls so far.
    void forgetNotes();

    platform::DeviceFacts facts;
    platform::Folders paths;
    platform::Settings configured;
    RecordingAudio sounds;
    std::vector<std::string> openedUrls;
    std::vector<std::string> logLines;

private:
    platform::FileKeyStore keys;
    std::map<std::string, platform::Ptr<RecordingExtension>> extensions;
};

}  // namespace test
