#pragma once

#include <string>
#include <vector>

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"

namespace logic {

// Links the friends who play to their SDK users, refreshes those every minute, and keeps their levels on the
// device so that they show at once on the next start.
class KivFriendsManager {
public:
    static void init();

    // `tryLocal` starts from what the device has kept; `filterDuplicates` hides the friends who have no SDK user.
    // Every call answers the same future, which succeeds when the process's first lookup has ended, in any way.
    static Future<> findKivUsersByFacebookIds(const std::vector<std::string>& facebookIds, bool tryLocal = true,
                                              bool filterDuplicates = false);
};

}  // namespace logic
