#pragma once

#include <gtest/gtest.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/TestTransport.h"

namespace test {

using namespace platform;

// This test's own temporary folder, removed when its process ends.
const Path& testFolder();
// The baked content, and the folder for pictures that tests leave to be looked at.
Path contentFolder();
Path shotsFolder();

// Runs `launch` in a second process, and fails the test if it fails. The managers are static, so this is how a
// test restarts the app: each launch builds its own `Runtime` on the same folder. Call it before this process
// has a `Runtime`, a thread or a GL context of its own.
void inOwnProcess(const std::function<void()>& launch);

// The real event loop on the four test seams.
class Runtime {
public:
    static constexpr Millis FRAME = 20ms;

    struct Options {
        Path folder = testFolder() / "device";
        UtcMillis startTime = ManualClock::DEFAULT_START;
        uint64_t seed = 1;
    };

    Runtime();
    explicit Runtime(const Options& options);

    void runFrames(int count = 1);
    // Runs frames until exactly that much time has passed. Longer frames make long waits quick.
    void advance(Millis time, Millis frame = FRAME);
    // Runs frames until the condition holds; false when the limit passes first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Millis limit = 60s);

    const Ptr<ManualClock> clock;
    const Ptr<TestTransport> network;
    const Ptr<RecordingHost> device;

private:
    EventLoop eventLoop;
};

// The fixture of tests that need a loop.
class RuntimeTest : public testing::Test, public Runtime {};

}  // namespace test
