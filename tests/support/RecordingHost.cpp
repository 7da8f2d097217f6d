/*
 * Implements a host for tests that records sounds, log lines and extension calls instead of acting
 * on a device. extension() and recorder() lead to the same object for an id, so a test can set
 * answers or read calls on what the program under test uses. forgetNotes() clears the records
 * between steps, but leaves answers and real extensions in place.
 */
#include "support/RecordingHost.h"

#include <iostream>

#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace test {

namespace {

// Keeps its volume and makes no sound. stop() does not signal an end, so code that waits for one
// needs the test to dispatch it.
class SilentChannel : public SoundChannel {
public:
    explicit SilentChannel(double volume) : _volume(volume) {}

    double volume() const override { return _volume; }
    void setVolume(double volume) override { _volume = volume; }
    void stop() override {}

private:
    double _volume;
};

}  // namespace

Json RecordingExtension::call(const std::string& name, const Json& args) {
    // Noted before the answer is looked up, so a call is counted whether it is met by the table,
    // by the real extension or by neither, which gives null.
    history.emplace_back(name, args);
    if (const auto answer = answers.find(name); answer != answers.end()) return answer->second;
    return real ? real->call(name, args) : Json();
}

void RecordingExtension::backWith(Ptr<Extension> extension) {
    // Without this, an extension that was replaced could still pass its status events on through
    // this one.
    if (real) real->status.removeAll(this);
    real = std::move(extension);
    real->status.add(this, [this](const std::string& code, const std::string& level) { status.dispatch(code, level); });
}

std::vector<Json> RecordingExtension::calls(const std::string& name) const {
    std::vector<Json> matching;
    for (const auto& [called, args] : history) {
        if (called == name) matching.push_back(args);
    }
    return matching;
}

Ptr<SoundChannel> RecordingAudio::play(const std::string& file, double volume) {
    // The caller and the list share the channel, so a test can finish a sound through the list.
    return played.emplace_back(file, make<SilentChannel>(volume)).channel;
}

RecordingHost::RecordingHost(const Path& root)
    : facts{.manufacturer = "Android",
            .os = "Linux",
            .locale = "en-US",
            .summary = "M=Android&R=640x1136",
            .runtimeVersion = "Test 1.0",
            .appVersion = "1.0.0",
            .screenWidth = 640,
            .screenHeight = 1136,
            .dpi = 326},
      paths{contentFolder(), root / "storage", root / "cache", root / "tmp"},
      keys(root / "sealing.key") {
    // The content folder is not made here: it is the shared one, while these three lie under the
    // root of the test.
    for (const Path& folder : {paths.storage, paths.cache, paths.temporary}) files::makeFolder(folder);
    configured.sdkBackendTest = configured.sdkBackendStage = configured.sdkBackendProd = "https://sdk.test";
    configured.graphApi = "https://graph.test";
    configured.assetHost = "https://assets.test";
    configured.realtime = "https://realtime.test";
}

Ptr<Extension> RecordingHost::extension(const std::string& id) {
    return shared(&recorder(id));
}

RecordingExtension& RecordingHost::recorder(const std::string& id) {
    // Indexing adds an empty entry for a new id, which the next line fills. Later calls find that
    // same recorder.
    auto& extension = extensions[id];
    if (!extension) extension = make<RecordingExtension>();
    return *extension;
}

void RecordingHost::forgetNotes() {
    logLines.clear();
    sounds.played.clear();
    openedUrls.clear();
    for (const auto& [id, extension] : extensions) extension->forgetCalls();
}

void RecordingHost::log(const std::string& line) {
    if (std::getenv("ZINDYKIV_LOG")) std::cerr << line << '\n';
    logLines.push_back(line);
}

bool RecordingHost::logged(const std::string& part) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return text::contains(line, part); });
}

}  // namespace test
