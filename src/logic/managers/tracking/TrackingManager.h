#pragma once

#include <optional>
#include <string>

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

class CollectibleTransactionModel;
class LevelModel;
class PlayerModel;
class WonderModel;

// The game's analytics: plain events, and exchange transactions that describe its economy. The test environment
// only logs them; the others hand them to the SDK. Nothing here fails.
class TrackingManager {
public:
    using OptionalText = std::optional<std::string>;

    // Called each time the managers are initialised.
    static void init();

    // Plain events. Each also carries the player's level and the platform.

    static void trackEvent(const std::string& eventName, Json props = {});
    static void trackError(const std::string& code, const std::string& ref, const std::string& message);
    static void trackMilestone(const std::string& milestoneName);
    static void trackPageView(const std::string& pageName, const OptionalText& pageSource = {});
    static void trackPageAction(const std::string& pageName, const std::string& pageItemAction,
                                const OptionalText& pageItemRef = {}, const OptionalText& skuId = {},
                                const OptionalText& skuName = {});

    // Exchange transactions.

    // Before the cost is paid and the gift points are added.
    static void sendGiftOrChallenge(const CollectibleTransactionModel& transaction);
    static void giftItemOpened(const CollectibleTransactionModel& transaction);
    static void challengeOpened(const CollectibleTransactionModel& transaction);
    static void challengeResult(const CollectibleTransactionModel& transaction, bool won);
    static void wonderDisplayed(const WonderModel& wonder, const std::string& source);
    static void wonderSuccess(const WonderModel& wonder, const std::string& source);
    static void phoenix(int phoenixNumber, double previousXp, double previousLuck, double previousLps);
    static void trackAlwaysZindyAward(double luckAmount);

    // Luck that flows all the time is added up, and reported just before each save.

    static void onAutoLuckAdded(double luckAmount);
    static void luckButtonTapped(double luckAmount);
    static void frenzyButtonTapped(double luckAmount);
    static void frenzyModeResult(double bonusLuck);
    static void preSave();
    static void trackAutoLuck();
    static void trackLuckButton();

    // The id that joins the sender's and the receiver's events of one gift. An index of 0 means the next gift that
    // the player sends to the recipient.
    static std::string createGiftFlowId(const PlayerModel& sender, const PlayerModel& recipient,
                                        uint32_t giftReceivedIndex = 0);
    static OptionalText getCurrentScreenLocation();
    static OptionalText getLocationFromScreenId(const std::string& screenId);

private:
    static void sessionInitialized();
    static void levelChanged(const Ptr<LevelModel>& previousLevel, const Ptr<LevelModel>& currentLevel);

    static inline bool _startupComplete = false;
};

}  // namespace logic
