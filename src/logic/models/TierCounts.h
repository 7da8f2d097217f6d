#pragma once

#include "logic/AppConstants.h"

namespace logic {

// A count for each phoenix tier, 0 to 7.
using TierCounts = std::array<int, AppConstants::PHOENIXES_MAX + 1>;

// A count that is missing or is no number is 0, and those past the last tier are ignored.
TierCounts readTierCounts(const std::vector<std::string>& counts);
// As the saved game holds them: "2,1,0,0,0,0,0,0".
std::string writeTierCounts(const TierCounts& counts);

}  // namespace logic
