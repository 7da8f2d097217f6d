/*
 * Converts tier counts between their array and the texts of a save.
 */
#include "logic/models/TierCounts.h"

#include <fmt/format.h>

#include "platform/core/Numbers.h"

namespace logic {

TierCounts readTierCounts(const std::vector<std::string>& counts) {
    TierCounts read{};
    // The shorter length bounds the loop: two texts fill tiers 0 and 1, and the rest stay 0.
    for (size_t tier = 0; tier < std::min(read.size(), counts.size()); ++tier) {
        read[tier] = truncateToInt(textToNumber(counts[tier]));
    }
    return read;
}

std::string writeTierCounts(const TierCounts& counts) {
    return fmt::format("{}", fmt::join(counts, ","));
}

}  // namespace logic
