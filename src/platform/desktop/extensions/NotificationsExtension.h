#pragma once

#include "platform/desktop/extensions/DesktopExtension.h"

namespace platform {

// Keeps the schedule of local notifications and the badge across restarts, as a phone would, but shows neither.
// "getSchedule" answers the notifications still to come, keyed by id, and "getBadgeNb" the badge. Registration
// for push notifications is refused.
class NotificationsExtension : public DesktopExtension {
public:
    void init() override;

private:
    // The "badge" and the "schedule", without the notifications that are over.
    static Json load();
    static void change(const std::function<void(Json& state)>& edit);
};

}  // namespace platform
