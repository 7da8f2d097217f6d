/*
 * Turns the live state of the managers into one flat JSON object, and spreads such an object back
 * into them. Nothing is kept here: writing asks each manager for its values, and reading pushes
 * them back group by group. The two directions meet only in the key names and in the form of each
 * value, so a change to one side needs the same change on the other. Reading first asks whether
 * the record holds a game at all; if not, the leftovers of an earlier player are cleared instead.
 * The profile goes first, because the bot's fallback value is worked out from the restored level.
 */
#include "logic/managers/app/SaveObject.h"

#include <cmath>

#include "kivsdk/core/KivModel.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "platform/core/Numbers.h"

namespace logic {

namespace {

// The sound, music and rating switches are saved as words, not as JSON booleans, because
// `readPreferences` compares them with the texts "true" and "false". A bare JSON false would be
// unequal to "false" and so would turn the sound back on.
const char* asText(bool flag) {
    return flag ? "true" : "false";
}

// Drops the fraction, so 12.9 becomes 12. The value passes through a floating-point number on the
// way, which holds whole numbers exactly only up to 2^53; that is ample for timestamps in seconds.
int64_t toInt64(const Json& value) {
    return truncateToInt64(toNumber(value));
}

// UTC seconds. A save that does not say when it was made (damaged, or written elsewhere) gives no time at all,
// so that no offline span is counted from it.
double savedAt(const Json& value) {
    // Null is sorted out before the conversion, so the result does not hang on what `toNumber`
    // makes of it. A saved 1000.7 gives 1000, while null and infinity give not-a-number, which
    // callers must test for, since it compares unequal even to itself.
    const double seconds = value.is_null() ? NOT_A_NUMBER : toNumber(value);
    return std::isfinite(seconds) ? static_cast<double>(truncateToInt64(seconds)) : NOT_A_NUMBER;
}

std::vector<std::string> toTexts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& entry : asArray(list)) texts.push_back(toText(entry));
    return texts;
}

// A friend whose display name is exactly one space is left out of the save. An empty name does not
// match that test and is kept.
Json friendRecords() {
    Json records = Json::array();
    for (const auto& person : FriendsManager::getActiveFriends(true)) {
        if (person->displayName() != " ") records.push_back(person->getSaveObject());
    }
    return records;
}

void readProfile(const KivModel& player) {
    // The tier comes first, since every level's threshold depends on it.
    ProfileManager::setPhoenix(toInt(player.getData("prestige")));
    ProfileManager::setLevelInt(toInt(player.getData("levelInt")));
    ProfileManager::setProgression(toNumber(player.getData("progression")));
    ProfileManager::setLuck(toNumber(player.getData("luck")));
    // May be not-a-number, unlike the other times read in this code, which go through `toInt64`.
    ProfileManager::setLastSaveTimestamp(savedAt(player.getData("timestamp")));
    ProfileManager::setScheduledWonders(player.getData("scheduledWonders"));
    ProfileManager::setTotalGiftsSent(toInt(player.getData("totalGiftsSent")));
    ProfileManager::setTotalGiftsReceived(toInt(player.getData("totalGiftsReceived")));
    ProfileManager::setSkipTutorial(truthy(player.getData("skipTutorial")));
}

// Must run after `readProfile`, since the fallback for the repair level uses the level restored
// there.
void readBot(const KivModel& player) {
    FriendBotModel& zorod = *FriendBotsManager::zorodModel();
    zorod.isBreaking = truthy(player.getData("zorodIsBreaking"));
    zorod.isBroken = truthy(player.getData("zorodIsBroken"));
    const int repairLevel = toInt(player.getData("zorodRepairLevel"));
    // A repair level that reads as 0 is replaced by one less than the player's level: level 7
    // gives 6, and level 1 gives 0. The lower bound keeps a level of 0 from giving -1.
    zorod.repairLevel = repairLevel != 0 ? repairLevel : std::max(0, ProfileManager::levelInt() - 1);
}

void readPreferences(const KivModel& player) {
    GameManager::setTipsClosed(toTexts(player.getData("tipsClosed")));
    const int64_t tipClosedAt = toInt64(player.getData("wondersTipClosedTimestamp"));
    // A time of 0 stands for "never closed" and becomes the moment of loading, so whatever counts
    // from this time starts now and not in 1970.
    GameManager::wondersTipClosedTimestamp = tipClosedAt != 0 ? tipClosedAt : DateTimeUtils::getNowUTCSeconds();
    GameManager::inviteToRateShown = toText(player.getData("inviteToRateShown")) == "true";
    // The defaults differ on purpose of the comparison: sound and music are on unless the save
    // says "false", so a save without these keys leaves them on, while the rating invitation above
    // counts as shown only when the save says "true".
    GameManager::setSoundsOn(player.getData("soundsOn") != "false");
    GameManager::setMusicOn(player.getData("musicOn") != "false");
    GameManager::helpPointerShown = truthy(player.getData("helpPointerShown1"));
}

void readCollection(const KivModel& player) {
    // True for a save that lacks the marker. `write` always adds the marker, so a save made by
    // this code reads back as false. The flag is set ahead of the friends' data, so that code
    // which looks at it while that data is taken in sees the value that belongs to this save.
    FriendGiftsHistoryModel::FIX_CORRUPTED_ACCOUNT =
        player.getData(SaveManager::FIX_CORRUPTED_DATA_FLAG_NAME).is_null();
    FriendsManager::setFriendsGameData(Json(player.getData("friends")));
    WondersManager::setWondersCountData(player.getData("wonders"));
}

void readAllowances(const KivModel& player) {
    SmartMatchManager::smartMatchRenewalTimestamp = toInt64(player.getData("smartMatchRenewalTimestamp"));
    SmartMatchManager::setRemainingSmartMatchCount(toInt(player.getData("remainingSmartMatchCount")));
    UpgradesManager::setFreeUpgradesIds(toTexts(player.getData("freeUpgradesIds")));
    UpgradesManager::setAlwaysZindyExpiresOn(toNumber(player.getData("alwaysZindyExpiresOn")));
}

// Undoes what an earlier player's save left in the managers that a logout does not reset. The sound and music
// switches stay as the device's owner had them.
void startNewPlayer() {
    ProfileManager::setXp(0);
    GameManager::reset();
    GameManager::wondersTipClosedTimestamp = 0;
    GameManager::inviteToRateShown = false;
    SmartMatchManager::smartMatchRenewalTimestamp = 0;
    GoalsManager::setSavedGoalsProgress(nullptr);
    LocalNotificationManager::noGiftSentNotificationId = 0;
    LocalNotificationManager::noGiftReceivedNotificationId = 0;
}

}  // namespace

// The timestamp is taken at the moment of the call, so the object should be built when it is about
// to be sent. At the highest level the progression goes out as null, not as a number. `read` does
// not look up "sessionData", "name" or "totalCollectiblesOwned"; every other key here has its
// counterpart there, and renaming one on a single side loses that value on the next load.
Json SaveObject::write() {
    const FriendBotModel& zorod = *FriendBotsManager::zorodModel();
    return {
        {"sessionData", {{"ID", SaveManager::deviceIdForSession()}}},
        {"timestamp", DateTimeUtils::getNowUTCSeconds()},
        {"name", ProfileManager::displayName()},
        {"levelInt", ProfileManager::levelInt()},
        {"progression", ProfileManager::reachedMaxLevel() ? Json() : Json(ProfileManager::progression())},
        {"luck", ProfileManager::luck()},
        {"prestige", ProfileManager::phoenix()},
        {"scheduledWonders", ProfileManager::scheduledWonders()},
        {"totalGiftsSent", ProfileManager::totalGiftsSent()},
        {"totalGiftsReceived", ProfileManager::totalGiftsReceived()},
        {"skipTutorial", ProfileManager::skipTutorial()},
        {"zorodIsBreaking", zorod.isBreaking},
        {"zorodIsBroken", zorod.isBroken},
        {"zorodRepairLevel", zorod.repairLevel},
        {"totalCollectiblesOwned", GameManager::totalCollectiblesOwned()},
        {"tipsClosed", GameManager::tipsClosed()},
        {"wondersTipClosedTimestamp", GameManager::wondersTipClosedTimestamp},
        {"soundsOn", asText(GameManager::soundsOn())},
        {"musicOn", asText(GameManager::musicOn())},
        {"inviteToRateShown", asText(GameManager::inviteToRateShown)},
        {"helpPointerShown1", GameManager::helpPointerShown},
        {"smartMatchRenewalTimestamp", SmartMatchManager::smartMatchRenewalTimestamp},
        {"remainingSmartMatchCount", SmartMatchManager::remainingSmartMatchCount()},
        {"friends", friendRecords()},
        {"wonders", WondersManager::getWondersCountData()},
        {"alwaysZindyExpiresOn", UpgradesManager::alwaysZindyExpiresOn()},
        {"freeUpgradesIds", UpgradesManager::freeUpgradesIds()},
        {"goalsData14", GoalsManager::getSaveObject()},
        {SaveManager::FIX_CORRUPTED_DATA_FLAG_NAME, true},
        {"noGiftSentNotificationId", LocalNotificationManager::noGiftSentNotificationId},
        {"noGiftReceivedNotificationId", LocalNotificationManager::noGiftReceivedNotificationId},
    };
}

// Judges by the level alone: a record whose level is 0 counts as having no game, whatever else it
// holds. The level is made a number before the test, so the text "0" is judged as zero and not as
// a non-empty text.
bool SaveObject::isIn(const KivModel& player) {
    return truthy(toNumber(player.getData("levelInt")));
}

void SaveObject::read(const KivModel& player) {
    // Returns before any key is read, so a new player's managers get the cleared values and not
    // the fallbacks that the readers would work out from an empty record.
    if (!isIn(player)) return startNewPlayer();
    readProfile(player);
    readBot(player);
    readPreferences(player);
    readCollection(player);
    readAllowances(player);
    GoalsManager::setSavedGoalsProgress(player.getData("goalsData14"));
    LocalNotificationManager::noGiftSentNotificationId = toInt64(player.getData("noGiftSentNotificationId"));
    LocalNotificationManager::noGiftReceivedNotificationId = toInt64(player.getData("noGiftReceivedNotificationId"));
}

}  // namespace logic
