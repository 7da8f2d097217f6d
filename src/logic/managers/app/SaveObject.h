#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace kivsdk {
class KivModel;
}

namespace logic {

// The saved game: one flat object, kept as the custom data of the player's record.
class SaveObject {
public:
    // Builds it from the managers' state.
    static Json write();
    // Whether the record holds a saved game at all.
    static bool isIn(const KivModel& player);
    // Spreads the record's saved game into the managers; without one, starts a new player.
    static void read(const KivModel& player);
};

}  // namespace logic
