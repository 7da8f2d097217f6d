// Measures the optimised game. See docs/BENCHMARKS.md.

#include <CLI/CLI.hpp>
#include <iostream>

#include "Measuring.h"
#include "Scenes.h"
#include "platform/desktop/Allocator.h"
#include "support/Runtime.h"

namespace {

using namespace bench;
using namespace platform;

// The names that the command line accepts, in the order in which the scenes run, whatever order
// the caller gives them in.
const std::pair<std::string, Json (*)()> SCENES[] = {
    {"sprites", movingSprites},     {"list", longList},       {"home", busyHome}, {"scroll", scrollingFriends},
    {"launch", launchAndFootprint}, {"session", longSession}, {"pace", pace},
};

// The highest value allowed for the figure that a scene answers under `key`. A figure without a
// limit is printed with its scene but is left out of the table and the report.
struct Limit {
    const char* key;
    double atMost;
    const char* what;
};

constexpr Limit LIMITS[] = {
    {"sprites_vs_raw_batch", 1.1, "5,000 moving sprites against one hand-written batch (wall time)"},
    {"home_script_ms_p99", 2, "a frame of home with 500 friends and 10 taps a second (CPU time)"},
    {"home_draw_calls", 30, "the same scene, median"},
    {"home_saves", 40, "saves that the same scene's 70 s send"},
    {"home_save_frame_ms", 1.5, "the same scene's frames that send a save, median (CPU time)"},
    {"scroll_500_vs_20", 1.2, "a frame of scrolling 500 friends, against 20 (CPU time)"},
    {"launch_overhead_ms", 500, "process start to home, less the start-up's fixed waits (wall time)"},
    {"memory_over_empty_mb", 120, "resident after visiting every screen, above an empty window"},
    {"memory_growth_mb", 5, "resident growth from the first to the eighth hour of play"},
};

Json runScene(const std::string& name, Json (*scene)()) {
    // Flushes, so that the name shows while the scene is still running.
    std::cout << name << std::endl;
    // Before each scene, so that none starts from the state that an earlier one saved.
    wipeState();
    const Json figures = measure(scene);
    for (const auto& [key, value] : figures.items()) fmt::print("  {:34} {:10.2f}\n", key, toNumber(value));
    return figures;
}

// Answers the figures that have a limit.
Json printTable(const Json& figures) {
    Json limited = Json::object();
    fmt::print("\n{:22} {:>9} {:>8}\n", "key", "measured", "at most");
    for (const auto& [key, atMost, what] : LIMITS) {
        // Happens when only some scenes were chosen.
        if (!hasMember(figures, key)) continue;
        const double value = toNumber(figures[key]);
        // A value equal to its limit is still ok. OVER is only printed: it does not change the
        // exit code.
        fmt::print("{:22} {:9.2f} {:8}  {:4}  {}\n", key, value, atMost, value <= atMost ? "ok" : "OVER", what);
        limited[key] = value;
    }
    return limited;
}

void run(const std::vector<std::string>& chosen) {
    Json figures = Json::object();
    for (const auto& [name, scene] : SCENES) {
        // No choice means all scenes. The figures merge into one object, so two scenes that share
        // a key would leave only the later one's value.
        if (chosen.empty() || std::ranges::count(chosen, name)) figures.update(runScene(name, scene));
    }
    const Json limited = printTable(figures);
    // A partial run keeps the existing report, which would otherwise lose the figures of the
    // scenes left out.
    if (!chosen.empty()) return;
    const Path report = test::shotsFolder().parent_path() / "bench.json";
    if (const auto error = files::write(report, limited.dump(2) + "\n")) throw std::system_error(error, report);
    fmt::print("\nWritten to {}\n", report.string());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (const auto& [name, scene] : SCENES) names.push_back(name);
    std::vector<std::string> chosen;
    CLI::App app("Measures the speed, the memory and the pace of ZindyKiv.", "zindykiv-bench");
    app.add_option("scenes", chosen, "Run only these, and write no report")->check(CLI::IsMember(names));
    // Returns from `main` by itself after a help request or an unknown scene, before anything is
    // measured.
    CLI11_PARSE(app, argc, argv);

    // This and the two variables below must be in place before a scene opens its window. The last
    // argument of `setenv`, 0, keeps a driver that the caller has already chosen.
    returnLargeBlocksAtOnce();  // As the game does.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        run(chosen);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zindykiv-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
