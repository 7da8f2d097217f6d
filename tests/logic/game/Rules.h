#pragma once

#include <gmock/gmock.h>

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/DailyBoostManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "support/logic/Game.h"

// What the tests of the rules share.

namespace test {

using namespace logic;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr auto CLOVER = "1001";  // The first item: the one that the bot starts every player with.
inline constexpr auto HORSESHOE = "1002";
inline constexpr auto GHOST = "2001";  // The first challenge, from level 6.
inline constexpr auto ZOROD = FriendBotModel::ZOROD_ID;

inline Ptr<GiftModel> gift(const std::string& id) {
    return GiftsManager::getGiftById(id);
}

inline Ptr<FriendBotModel> zorod() {
    return FriendBotsManager::zorodModel();
}

// The record of a saved list whose `key` has that value; null when there is none.
inline Json recordIn(const Json& list, const std::string& key, const std::string& value) {
    for (const Json& record : asArray(list)) {
        if (member(record, key) == value) return record;
    }
    return nullptr;
}

// Jumps to the start of a level, and runs the wonder timer again as the level-up overlay does when it closes.
inline void reachLevel(int level) {
    ProfileManager::setXp(LevelsManager::getLevelByIndex(level - 1)->xpMin());
    WondersManager::resume();
}

}  // namespace test
