/*
 * Runs scenes in processes of their own, and provides the clocks, memory reading and statistics
 * for their figures. The figures pass from child to parent through a file in the test folder.
 * Wiping the state removes that folder too, so it belongs between scenes, not within one.
 */
#include "Measuring.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

#include "support/Runtime.h"

namespace bench {

using namespace test;

namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

Json measure(const std::function<Json()>& scene) {
    const Path file = testFolder() / "figures";
    inOwnProcess([&] { EXPECT_FALSE(files::writeObject(file, scene())); });
    // Checked before reading, as the file may be missing or hold an earlier scene's figures.
    if (testing::Test::HasFailure()) throw std::runtime_error("a scene has failed");
    return files::readObject(file).value();
}

void wipeState() {
    files::remove(testFolder());
    files::makeFolder(testFolder());
}

double wallMs() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

double threadCpuMs() {
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE) / 1e6;
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest rank without interpolating: the median of four samples is the second. With
    // no samples, at throws.
    return samples.at(static_cast<size_t>(std::ceil(share * samples.size())) - 1);
}

double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

double mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / samples.size();
}

}  // namespace bench
