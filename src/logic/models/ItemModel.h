#pragma once

#include "logic/models/GiftModel.h"

namespace logic {

// A gift whose copies raise the receiver's luck per second.
class ItemModel : public GiftModel {
public:
    explicit ItemModel(const Json& row);

    // On a regular, the luck per second that its whole family gives the player; 0 on a variation.
    double getLpS() const;

    double rewardLps = 0;  // Per copy.
};

}  // namespace logic
