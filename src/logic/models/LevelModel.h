#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace logic {

// One row of the level table.
class LevelModel : public Object {
public:
    explicit LevelModel(const Json& row);

    // The gift points from which the level begins: 5% more for each of the local player's phoenix tiers.
    double xpMin() const;

    std::string id;
    int levelInt = 0;
    std::string name;
    std::string unlockedGiftId;  // The gift or wonder that the level-up overlay shows.

private:
    double baseThreshold = 0;
};

}  // namespace logic
