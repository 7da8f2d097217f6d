#pragma once

#include "logic/models/MeModel.h"

namespace logic {

// The way to the local player's luck, gift points, level and phoenix tier. Its signals outlive a logout, which the
// model's do not. Before `init`, reads answer defaults and writes do nothing.
class ProfileManager {
public:
    static void init();
    // Copies the identity of the logged-in player.
    static void initProfile();

    static std::string fb_id();
    static std::string displayName();

    static double luck();
    // Stored rounded and never below 0. NaN is ignored.
    static void setLuck(double luck);
    static void addLuck(double amount) { setLuck(luck() + amount); }
    // Luck per second without the daily boost, and with it.
    static double lps();
    static double totalLps();
    // Counts the rate again from the collection.
    static void updateLps();

    static double xp();
    // Reaching the last level brings the phoenix egg.
    static void setXp(double xp);
    static double xpToNextLevelNumber();
    // With thousands commas.
    static std::string xpToNextLevel();
    static double progression();
    static void setProgression(double share);

    static Ptr<LevelModel> level();
    static Ptr<LevelModel> nextLevel();
    static Ptr<LevelModel> previousLevel();
    static int levelInt();
    static void setLevelInt(int number);
    static bool reachedMaxLevel();

    static int phoenix();
    static void setPhoenix(int tier);
    // The level, counted on through the phoenix tiers.
    static int phoenixedLevel();

    // UTC seconds.
    static double lastSaveTimestamp();
    static void setLastSaveTimestamp(double time);
    static Json scheduledWonders();
    static void setScheduledWonders(const Json& map);
    static int totalGiftsSent();
    static void setTotalGiftsSent(int count);
    static int totalGiftsReceived();
    static void setTotalGiftsReceived(int count);

    // Once set, it is remembered for the device, whoever plays.
    static bool skipTutorial();
    static void setSkipTutorial(bool skip);

    // Gift points and luck go back to 0; after a logout, without a signal.
    static void reset(bool afterLoggedOut = false);
    static void resetProfileAfterHatching();
    static void resetProfileAfterLogout();
    // The developers' reset of all progress. The app must be restarted afterwards.
    static void hardReset();

    static inline Ptr<MeModel> meModel;

    // Also when the daily boost changes.
    static inline Signal<> lpsChange;
    static inline Signal<> xpChange;
    static inline Signal<> luckChange;
    // The previous level and the new one, after the rate was counted again.
    static inline Signal<Ptr<LevelModel>, Ptr<LevelModel>> levelChange;
    static inline Signal<> phoenixChange;
};

}  // namespace logic
