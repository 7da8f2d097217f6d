#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace logic {

// One goal of the chain.
class GoalModel : public Object {
public:
    static constexpr int REWARD_TYPE_LUCK = 0;
    static constexpr int REWARD_TYPE_ITEM = 1;  // A free wonder.

    explicit GoalModel(const Json& record);

    int id = 0;
    std::string type;
    std::string copy;  // The key of its text.
    int count = 0;     // The target.
    double reward = 0;
    std::string help_copy;
    int rewardType = REWARD_TYPE_LUCK;
};

}  // namespace logic
