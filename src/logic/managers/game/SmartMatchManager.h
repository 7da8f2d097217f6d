#pragma once

#include "kivsdk/utils/func/Future.h"
#include "logic/models/FriendModel.h"

namespace logic {

// Finds strangers to exchange gifts with: at most five in the twelve hours from a first match.
class SmartMatchManager {
public:
    static constexpr int MAX_SMART_MATCHES = 5;

    // Each with at least two digits.
    struct TimeLeft {
        std::string hoursStr;
        std::string minutesStr;
        std::string secondsStr;
    };

    static void init();
    // Also renews the matches once their period is over.
    static bool isAllowed();
    // Succeeds with the new friend. The caller asks `isAllowed` first.
    static Future<Ptr<FriendModel>> getSmartMatch();
    static void renewSmartMatches();
    static TimeLeft getMinutesSecondsToDiscountEnd();

    // -1 until first set.
    static int remainingSmartMatchCount();
    static void setRemainingSmartMatchCount(int count);

    // When the running period ends; 0 while none runs.
    static inline UtcMillis smartMatchRenewalTimestamp = 0;
    static inline Signal<> remaningSmartMatchCountChange;
};

}  // namespace logic
