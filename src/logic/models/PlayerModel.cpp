/*
 * Keeps a player's gift points, level and phoenix tier. Points drive the level: setXp stores them,
 * looks up the level they reach and sets it before xpChange and levelChange go out, so listeners
 * see both values up to date. setProgression takes the same path from a share of the current
 * level, while setLevelInt leaves the points alone.
 */
#include "logic/models/PlayerModel.h"

#include <fmt/format.h>

#include <cmath>

#include "logic/AppConstants.h"
#include "logic/managers/game/LevelsManager.h"
#include "platform/core/Numbers.h"

namespace logic {

namespace {

double toThreeSignificantDigits(double value) {
    // Zero must skip the nudge, which would make it a tiny positive number.
    if (value == 0 || !std::isfinite(value)) return value;
    // The nudge sends an exact half up, where fmt would send it to the even digit.
    return textToNumber(fmt::format("{:.2e}", std::nextafter(value, INFINITY)));
}

}  // namespace

void PlayerModel::setXp(double xp) {
    if (std::isnan(xp)) xp = 0;
    if (xp == _xp) return;
    // At the last level any other new amount becomes that level's threshold; only 0 gets through.
    if (xp != 0 && atLastLevel()) xp = LevelsManager::lastLevel()->xpMin();
    _xp = std::max(0.0, xp);

    // Read before setLevel replaces it, because levelChange carries the old level too.
    const auto previous = level();
    const auto reached = LevelsManager::getLevelFromXP(_xp);
    if (reached != previous) setLevel(reached);
    xpChange.dispatch();
    if (reached != previous) levelChange.dispatch(previous, reached);
}

Ptr<LevelModel> PlayerModel::level() const {
    if (LevelsManager::levelsCount() == 0) return nullptr;
    return _level ? _level : LevelsManager::firstLevel();
}

int PlayerModel::levelInt() const {
    const auto current = level();
    return current ? current->levelInt : 0;
}

void PlayerModel::setLevelInt(int number) {
    const int count = LevelsManager::levelsCount();
    // Numbers start at 1 and indexes at 0: with 50 levels, 60 becomes index 49.
    if (count > 0) setLevel(LevelsManager::getLevelByIndex(std::clamp(number, 1, count) - 1));
}

double PlayerModel::progression() const {
    if (!level() || atLastLevel()) return NOT_A_NUMBER;
    const double threshold = level()->xpMin();
    return toThreeSignificantDigits((_xp - threshold) / LevelsManager::getXpToNextLevel(threshold));
}

void PlayerModel::setProgression(double share) {
    if (!level()) return;
    const double threshold = level()->xpMin();
    const double gained = roundHalfUp(share * LevelsManager::getXpToNextLevel(threshold));
    // A share that makes no sense must not cost the player the level.
    setXp(std::isfinite(gained) && gained > 0 ? threshold + gained : threshold);
}

void PlayerModel::setPhoenix(int tier) {
    if (tier > _phoenix) storePhoenix(tier);
}

void PlayerModel::storePhoenix(int tier) {
    tier = std::clamp(tier, 0, AppConstants::PHOENIXES_MAX);
    if (std::exchange(_phoenix, tier) != tier) phoenixChange.dispatch();
}

bool PlayerModel::atLastLevel() const {
    // Relies on the level numbers running from 1 without gaps.
    return level() && levelInt() == LevelsManager::levelsCount();
}

}  // namespace logic
