#pragma once

#include <string>
#include <vector>

#include "logic/Prelude.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"

namespace logic {

class WonderModel;

// How a wonder moves and is caught. A real that its row leaves out is NaN, but for the rotation and the bounce.
struct WonderAnimationModel {
    static constexpr auto TAP = "1";
    static constexpr auto FLICK = "2";

    Weak<WonderModel> wonderModel;
    std::string animation_id;
    std::string interaction_id;
    std::vector<std::string> asset_ids;  // Each with its folder.
    double duration = 0;                 // Seconds.
    double rotation = 0;                 // Radians.
    double bounceStrength = 0;
    double bounceTime = 0;
    double speed_factor = NOT_A_NUMBER;
    double size_factor = 0;
    int direction_id = 0;
    double rangeY = 0;  // A share of the stage's height.
    std::vector<std::string> customValues;
    int count = 0;
    int toCatch = 0;
    double delay = 0;  // Seconds.
};

}  // namespace logic
