#pragma once

#include "logic/models/GoalModel.h"
#include "platform/core/Signal.h"

namespace logic {

// Leads the player through the chain of goals, one at a time.
class GoalsManager {
public:
    static constexpr auto GOAL_TYPE_LUCK_BUTTON = "a";
    static constexpr auto GOAL_TYPE_CATCH_WONDERS = "b";
    static constexpr auto GOAL_TYPE_SEND_GIFT = "c";
    static constexpr auto GOAL_TYPE_RECEIVE_GIFT = "d";
    static constexpr auto GOAL_TYPE_REACH_LEVEL = "e";
    static constexpr auto GOAL_TYPE_SEND_CHALLENGE = "f";
    static constexpr auto GOAL_TYPE_RECEIVE_CHALLENGE = "g";
    static constexpr auto GOAL_TYPE_EARN_LUCK = "h";
    static constexpr auto GOAL_TYPE_SPEND_LUCK = "i";
    static constexpr auto GOAL_TYPE_EARN_LPS = "j";
    static constexpr auto GOAL_TYPE_EARN_GP = "m";

    // Keeps the player's saved progress, or null for none, for `init`.
    static void setSavedGoalsProgress(const Json& data);
    static void init();
    // Whether `init` has applied the progress that was handed over last.
    static bool progressRestored();
    static Json getSaveObject();
    static void reset();

    // Reports an action. The count is added to a goal of that type or, if not incremental, replaces its count.
    static void setGoalActionComplete(std::string_view type, double count = 1, bool incremental = true);
    // The goal can be claimed at 0.
    static double remainingCount();
    // Moves on. The caller has given the reward.
    static void setCurrentGoalAsClaimed();

    static inline std::vector<Ptr<GoalModel>> goals;
    // Null until the first `init`. The last goal stays current for good.
    static inline Ptr<GoalModel> currentGoal;
    static inline int currentGoalId = 0;
    static inline double currentGoalCount = 0;
    static inline bool allGoalsComplete = false;

    static inline Signal<> goalStateChange;
};

}  // namespace logic
