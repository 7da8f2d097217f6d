/*
 * Holds the level table in the order of its data and finds levels in it by experience, by index or
 * by neighbour. The rows must rise by `xpMin`, since the search by experience relies on it. Until
 * `init` has filled the table, and again after `reset`, lookups find nothing.
 */
#include "logic/managers/game/LevelsManager.h"

#include "logic/managers/app/Logger.h"
#include "logic/managers/game/ProfileManager.h"

namespace logic {

namespace {

std::vector<Ptr<LevelModel>> levels;

// The index is signed so that -1, which `lastLevel` asks for when the table is empty, gives null.
Ptr<LevelModel> levelAt(ptrdiff_t index) {
    return index >= 0 && index < std::ssize(levels) ? levels[index] : nullptr;
}

// A level that is not in the table has no neighbours, which covers null too.
Ptr<LevelModel> neighbour(const Ptr<LevelModel>& level, int step) {
    const auto found = std::ranges::find(levels, level);
    return found == levels.end() ? nullptr : levelAt(found - levels.begin() + step);
}

}  // namespace

void LevelsManager::init(const Json& data) {
    reset();
    for (const Json& row : asArray(data)) levels.push_back(make<LevelModel>(row));
}

void LevelsManager::reset() {
    levels.clear();
}

// Searches from the top, so the first hit is the highest level reached: with minimums 0, 100 and
// 250, 120 xp gives the second. Below all minimums the first level serves.
Ptr<LevelModel> LevelsManager::getLevelFromXP(double xp) {
    const auto reached =
        std::find_if(levels.rbegin(), levels.rend(), [xp](const auto& level) { return level->xpMin() <= xp; });
    return reached == levels.rend() ? firstLevel() : *reached;
}

double LevelsManager::getXpToNextLevel(double xp) {
    const auto next = neighbour(getLevelFromXP(xp), 1);
    return next ? next->xpMin() - xp : 0;
}

Ptr<LevelModel> LevelsManager::getLevelByIndex(int index) {
    const auto level = levelAt(index);
    if (!level) Logger::error("Exceeded max level, " + std::to_string(index));
    return level;
}

int LevelsManager::levelsCount() {
    return static_cast<int>(levels.size());
}

Ptr<LevelModel> LevelsManager::firstLevel() {
    return levelAt(0);
}

Ptr<LevelModel> LevelsManager::lastLevel() {
    return levelAt(levelsCount() - 1);
}

Ptr<LevelModel> LevelsManager::nextLevel() {
    return neighbour(ProfileManager::level(), 1);
}

Ptr<LevelModel> LevelsManager::previousLevel() {
    return neighbour(ProfileManager::level(), -1);
}

}  // namespace logic
