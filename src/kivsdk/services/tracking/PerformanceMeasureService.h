#pragma once

#include <array>
#include <deque>

#include "kivsdk/services/tracking/ITracker.h"
#include "platform/core/Timer.h"

namespace kivsdk {

class IStorageManager;

// Once a day, times the frames and samples the memory while the app is in the foreground, and reports the averages
// to outside trackers after set numbers of seconds.
class PerformanceMeasureService : public Object {
public:
    static constexpr auto TRACKING_EVENT_NAME = "Performance Measure";
    static constexpr auto LOG_TAG = "PerformanceMeasureService";
    static constexpr auto LAST_SESSION_DATE_STORAGE_KEY = "PerformanceMeasureService.lastSessionDate";
    static constexpr int LAG_FPS_THRESHOLD = 10;
    static constexpr std::array DEFAULT_TRACKING_SECONDS = {60, 120, 300, 600, 1200, 2400, 3600, 7200};

    // `stageFrame` is the stage's per-frame signal, and must outlive the service.
    PerformanceMeasureService(Signal<double>* stageFrame, Ptr<IStorageManager> storage,
                              std::vector<Ptr<ITracker>> trackers, const std::vector<int>& trackingSeconds);
    void init() override;

private:
    // Totals over every frame that was measured since the run began.
    struct Samples {
        int frames = 0;
        Millis frameTime{};
        Millis laggingTime{};
        double heapSum = 0;
        double lastHeap = 0;
    };

    const char* faultOfArguments() const;
    bool ranToday() const;
    void start();
    void stop();
    void onFrame();
    void measure(Millis duration);
    Json aggregates() const;
    void report();

    Signal<double>* const stageFrame;
    const Ptr<IStorageManager> storage;
    const std::vector<Ptr<ITracker>> trackers;
    std::deque<int> reportTimes;
    Timer foregroundSeconds{1s};
    std::optional<Millis> frameStart;
    Samples samples;
};

}  // namespace kivsdk
