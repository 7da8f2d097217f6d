#pragma once

#include "logic/models/WonderModel.h"

namespace logic {

// The draws that choose which wonders of the catalogue come next, by the player's level.
class WonderDraws {
public:
    // Shuffled. Empty when no family has copies at this level.
    static WonderList deck();
    // Shuffled. Empty when no family is near enough to the player's level.
    static WonderList pack(int total, int forcedRare, int forcedUltraRare);
    // One of the wonders that come by appointment; null when none is unlocked.
    static Ptr<WonderModel> scheduledWonder();
};

}  // namespace logic
