#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

// One of the letters a to f that grade a family's members by rarity.
class VariationModel {
public:
    explicit VariationModel(const Json& data);

    std::string id;
    int color = 0;
    // This letter's chance plus those of all rarer letters, once the variations manager has read them all.
    double chance = 0;
};

}  // namespace logic
