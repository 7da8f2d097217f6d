#pragma once

#include "logic/models/WonderModel.h"

namespace logic {

// The wonder of the welcome tutorial, which pays a fixed reward.
class WonderTutorialModel : public WonderModel {
public:
    using WonderModel::WonderModel;

    double catchedReward() const override { return 20; }
};

}  // namespace logic
