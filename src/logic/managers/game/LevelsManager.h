#pragma once

#include "logic/models/LevelModel.h"

namespace logic {

// The level table, and the questions that the game asks of it. A level that does not exist is null.
class LevelsManager {
public:
    static void init(const Json& data);
    static void reset();

    static Ptr<LevelModel> getLevelFromXP(double xp);
    // 0 at the last level.
    static double getXpToNextLevel(double xp);
    // Counts from 0.
    static Ptr<LevelModel> getLevelByIndex(int index);
    static int levelsCount();
    static Ptr<LevelModel> firstLevel();
    static Ptr<LevelModel> lastLevel();

    // Next to the local player's level.
    static Ptr<LevelModel> nextLevel();
    static Ptr<LevelModel> previousLevel();
};

}  // namespace logic
