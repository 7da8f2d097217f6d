/*
 * Measures frame rate, lag and memory over the app's foreground time and sends the figures to the
 * trackers at each report time. init() checks the arguments and the stored date; start() and
 * stop() then follow the app's activation and hook onFrame() to the stage signal. Frames add to
 * running totals that are not reset, so a later report covers the whole run and not just the time
 * since the last one. Once the report times run out, start() does nothing more.
 */
#include "kivsdk/services/tracking/PerformanceMeasureService.h"

#include <fmt/format.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/core/Host.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

// About 1 / 1,048,576: 104,857,600 bytes give 100.03, which rounds to 100.
constexpr double MB_PER_BYTE = 9.54e-7;
// The runtime's version text begins with a platform prefix and a blank.
constexpr size_t VERSION_PREFIX_LENGTH = 4;

double megabytes(double bytes) {
    return roundHalfUp(bytes * MB_PER_BYTE);
}

void note(const std::string& line) {
    KivLogger::info(PerformanceMeasureService::LOG_TAG, line);
}

}  // namespace

PerformanceMeasureService::PerformanceMeasureService(Signal<double>* stageFrame, Ptr<IStorageManager> storage,
                                                     std::vector<Ptr<ITracker>> trackers,
                                                     const std::vector<int>& trackingSeconds)
    : stageFrame(stageFrame),
      storage(std::move(storage)),
      trackers(std::move(trackers)),
      reportTimes(trackingSeconds.begin(), trackingSeconds.end()) {
    // Times are used from the front, so they should ascend: with {120, 60}, both reports would
    // come in successive frames after 120 seconds.
    if (reportTimes.empty()) reportTimes.assign(DEFAULT_TRACKING_SECONDS.begin(), DEFAULT_TRACKING_SECONDS.end());
}

void PerformanceMeasureService::init() {
    if (const char* fault = faultOfArguments()) return KivLogger::error(LOG_TAG, fault);
    if (ranToday()) return note("Already tracked performances on this device today. Will track again tomorrow.");

    // Written at the start and not after the last report, so a run that is cut short still counts
    // as the day's run.
    storage->storeObject(LAST_SESSION_DATE_STORAGE_KEY, loop().clock().wallTime());
    loop().activate.add(this, &PerformanceMeasureService::start);
    loop().deactivate.add(this, &PerformanceMeasureService::stop);
    note(fmt::format("Initialized with {} trackers. Will track after {} seconds", trackers.size(),
                     fmt::join(reportTimes, ", ")));
    start();
}

const char* PerformanceMeasureService::faultOfArguments() const {
    if (!stageFrame) return "stage can't be null";
    if (!storage) return "storageManager can't be null";
    if (trackers.empty()) return "trackers can't be null or empty";
    return nullptr;
}

bool PerformanceMeasureService::ranToday() const {
    const Json lastRun = storage->loadObject(LAST_SESSION_DATE_STORAGE_KEY);
    // A missing date, or one that is not an integer, counts as no run.
    if (!lastRun.is_number_integer()) return false;
    const Clock& clock = loop().clock();
    // Compares calendar days, not a span of 24 hours: a run at 23:50 does not prevent one at
    // 00:10.
    return clock.localMidnight(lastRun.get<UtcMillis>()) == clock.localMidnight(clock.wallTime());
}

void PerformanceMeasureService::start() {
    // The activate signal still calls this after the last report, when there is nothing left to
    // measure for.
    if (reportTimes.empty()) return;
    const int elapsed = foregroundSeconds.currentCount();
    note(elapsed == 0 ? "Starting" : fmt::format("Resuming at {} seconds", elapsed));
    // Forgets the last frame, so that the time spent in the background is not measured as one long
    // frame.
    frameStart.reset();
    stageFrame->add(this, &PerformanceMeasureService::onFrame);
    foregroundSeconds.start();
}

void PerformanceMeasureService::stop() {
    // report() also stops the service, so a later deactivation finds the timer at rest and has
    // nothing to do.
    if (!foregroundSeconds.running()) return;
    stageFrame->removeAll(this);
    foregroundSeconds.stop();
    note(fmt::format("Stopped at {} seconds", foregroundSeconds.currentCount()));
}

void PerformanceMeasureService::onFrame() {
    const Millis now = loop().clock().elapsed();
    if (frameStart) measure(now - *frameStart);
    // Waits for a measured frame, since the averages divide by the frame count. At most one report
    // goes out per frame.
    if (samples.frames > 0 && !reportTimes.empty() && foregroundSeconds.currentCount() >= reportTimes.front()) report();
    frameStart = now;
}

void PerformanceMeasureService::measure(Millis duration) {
    ++samples.frames;
    samples.frameTime += duration;
    // The limit is 1000 ms / 10 = 100 ms. A frame of 150 ms adds all of its 150 ms; one of exactly
    // 100 ms adds nothing.
    if (duration > 1000ms / LAG_FPS_THRESHOLD) samples.laggingTime += duration;
    samples.lastHeap = static_cast<double>(host().memoryUse().heap);
    samples.heapSum += samples.lastHeap;
}

Json PerformanceMeasureService::aggregates() const {
    const int elapsed = foregroundSeconds.currentCount();
    // The lag is a share of the foreground seconds, to two decimals: 4 s in 60 s are 6.67 percent,
    // rounded to 7, so 0.07.
    return {{"averageFPS", roundHalfUp(samples.frames / inSeconds(samples.frameTime))},
            {"relativeLagTime", roundHalfUp(100 * inSeconds(samples.laggingTime) / elapsed) / 100},
            {"currentTotalMemoryMB", megabytes(static_cast<double>(host().memoryUse().process))},
            {"currentFlashMemoryMB", megabytes(samples.lastHeap)},
            {"averageFlashMemoryMB", megabytes(samples.heapSum / samples.frames)},
            {"elapsedSeconds", elapsed}};
}

void PerformanceMeasureService::report() {
    Json params = aggregates();
    note(fmt::format("Tracking after {} seconds. Measurements: {}", reportTimes.front(), stringify(params)));
    params["os"] = KivTools::os();
    params["appVersion"] = Kiv::clientVersion();
    params["flashVersion"] = text::substring(host().device().runtimeVersion, VERSION_PREFIX_LENGTH);
    params["device"] = KivTools::deviceModel();
    for (const auto& tracker : trackers) tracker->logEvent(TRACKING_EVENT_NAME, params);

    reportTimes.pop_front();
    if (reportTimes.empty()) {
        note("All tracking done");
        stop();
    } else {
        note(fmt::format("Remaining tracking times: {} seconds", fmt::join(reportTimes, ", ")));
    }
}

}  // namespace kivsdk
