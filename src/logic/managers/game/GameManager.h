#pragma once

#include "logic/models/GiftModel.h"

namespace logic {

// Starts and ends a game session, and keeps the player's switches, closed tips and collection totals.
class GameManager {
public:
    static void init();
    // Ends the session and runs the start-up chain again, up to the login screen.
    static void logout();
    // Brings back the closed tips and the help pointer.
    static void reset();

    // The bot gives the player the regular item of that family.
    static Ptr<GiftModel> createGiftFromMysteriousFriend(int giftIndex = 0);

    static int totalCollectiblesOwned();
    static void setTotalCollectiblesOwned(int count);

    static bool isTipClosed(const std::string& tipId);
    static void setTipAsClosed(const std::string& tipId);
    // The wonders tip or, a week after that was closed, the invitation to the wonder packs.
    static std::string getWondersTabTipId();
    static const std::vector<std::string>& tipsClosed();
    static void setTipsClosed(std::vector<std::string> tipIds);

    // The player's switch. `BackgroundManager::soundsMuted` silences sounds without touching it.
    static bool soundsOn();
    static void setSoundsOn(bool on);
    static bool musicOn();
    static void setMusicOn(bool on);

    // Asks once, from level 5 on.
    static void inviteToRateIfNeeded();

    // A game session is running.
    static inline bool initiated = false;
    static inline bool inviteToRateShown = false;
    static inline bool helpPointerShown = false;
    static inline int totalCollectibles = 0;
    static inline int64_t wondersTipClosedTimestamp = 0;  // UTC seconds; 0 for never.

    // At every write of the switch.
    static inline Signal<> musicOnOffChange;
    static inline Signal<> totalCollectiblesOwnedChanged;
};

}  // namespace logic
