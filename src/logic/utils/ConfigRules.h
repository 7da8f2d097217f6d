#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace logic {

/// The side of a collectible's standard picture, in design pixels.
inline constexpr int COLLECTIBLE_SIDE = 200;

/// A rule that a game configuration breaks.
struct ConfigFault {
    std::string section;  // "items", "challenges", "wonders", "wonders_deck", "levels", "rarity", "variations"...
    std::string id;       // The row at fault; empty when the whole section is.
    std::string reason;

    /// "section: id: reason", for a log line.
    std::string toString() const;
};

/// Checks the structure that the game's rules rely on, and answers the first fault, or none for a configuration
/// that is safe to play. It accepts any JSON value and never throws.
std::optional<ConfigFault> findConfigFault(const platform::Json& config);

}  // namespace logic
