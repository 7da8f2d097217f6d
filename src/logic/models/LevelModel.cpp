#include "logic/models/LevelModel.h"

#include <cmath>

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/utils/StringUtil.h"

namespace logic {

namespace {

constexpr double RISE_PER_TIER = 0.05;

std::string titleOf(const Json& row) {
    for (const std::string& key : {"title-" + LocalizationManager::localeID(), std::string("title-en_US")}) {
        if (truthy(member(row, key))) return toText(member(row, key));
    }
    return toText(member(row, "title"));
}

}  // namespace

LevelModel::LevelModel(const Json& row)
    : id(toText(member(row, "level"))),
      levelInt(toInt(member(row, "level"))),
      name(titleOf(row)),
      unlockedGiftId(toText(member(row, "level_up_display"))),
      baseThreshold(StringUtil::commaValueToNumber(member(row, "xp_req"))) {}

double LevelModel::xpMin() const {
    // The order of the products shows in the result (100 gives 116 at tier 3), and saved progress depends on it.
    return baseThreshold + std::ceil(baseThreshold * (RISE_PER_TIER * ProfileManager::phoenix()));
}

}  // namespace logic
