/*
 * Drives the real event loop by hand on a manual clock, so nothing here sleeps. `runFrames` and
 * `runUntil` both come down to `advance`, which moves the clock first and then runs one frame.
 * Beside this stand the temporary folder, the paths derived from the running executable, and a
 * fork that reports a launch's failures to the parent through its exit status.
 */
#include "support/Runtime.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Random.h"

namespace test {

namespace {

struct TemporaryFolder {
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zindykiv-test-XXXXXX";
        // `mkdtemp` replaces the X's inside `name` itself, so `name` is the real path only after
        // this call.
        if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path = name;
    }
    ~TemporaryFolder() {
        // A forked child inherits this object and destroys it at exit too, so only the process
        // that made the folder may remove it.
        if (::getpid() == maker) files::remove(path);
    }

    Path path;
    pid_t maker = ::getpid();
};

Path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A second process inherits those of the first.
int failuresSoFar() {
    // The benchmarks use the fixtures outside any test.
    const auto& run = *testing::UnitTest::GetInstance();
    const auto* test = run.current_test_info();
    return (test ? *test->result() : run.ad_hoc_test_result()).total_part_count();
}

}  // namespace

const Path& testFolder() {
    static const TemporaryFolder folder;
    return folder.path;
}

Path contentFolder() {
    return buildFolder() / "content";
}

Path shotsFolder() {
    return buildFolder().parent_path() / "shots";
}

void inOwnProcess(const std::function<void()>& launch) {
    // Makes the folder before the fork, so that the child shares it and the parent counts as its
    // maker.
    testFolder();
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int earlierFailures = failuresSoFar();
        try {
            launch();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "The launch threw: " << error.what();
        }
        // Exiting here keeps the child from returning into the test runner. With 2 inherited
        // failures, a count of 2 is a success and 3 is a failure.
        std::exit(failuresSoFar() > earlierFailures ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "The launch in the second process failed.";
}

Runtime::Runtime() : Runtime(Options()) {}

// The loop takes the other three members, so it must stay declared after them.
Runtime::Runtime(const Options& options)
    : clock(std::make_shared<ManualClock>(options.startTime)),
      network(std::make_shared<TestTransport>(*clock)),
      device(std::make_shared<RecordingHost>(options.folder)),
      eventLoop({clock, network, std::make_shared<Random>(options.seed), device}) {}

void Runtime::runFrames(int count) {
    advance(count * FRAME);
}

void Runtime::advance(Millis time, Millis frame) {
    for (; time > 0ms; time -= frame) {
        // The last frame is cut short to land on the exact time: 50ms in 20ms frames runs as 20,
        // 20 and 10.
        clock->advance(std::min(time, frame));
        eventLoop.runFrame();
    }
}

bool Runtime::runUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the limit, so one that comes true in the last frame still
    // counts. With a limit of 50ms the 20ms frames stop at 60ms.
    for (const Millis end = clock->elapsed() + limit; !condition(); runFrames()) {
        if (clock->elapsed() >= end) return false;
    }
    return true;
}

}  // namespace test
