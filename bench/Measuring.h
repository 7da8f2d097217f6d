#pragma once

#include <functional>
#include <vector>

#include "platform/core/Json.h"

namespace bench {

using platform::Json;

// Runs a scene in a process of its own, and answers its figures. Throws when the scene fails.
Json measure(const std::function<Json()>& scene);
// Gives the next scene a new device and new servers.
void wipeState();

// Milliseconds since some moment. The second counts only while this thread runs, so other programs hardly move it.
double wallMs();
double threadCpuMs();
double residentMegabytes();

// The least sample that is not exceeded by that share of them.
double percentile(std::vector<double> samples, double share);
double median(const std::vector<double>& samples);
double mean(const std::vector<double>& samples);

}  // namespace bench
