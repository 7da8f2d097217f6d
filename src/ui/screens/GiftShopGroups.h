#pragma once

#include <optional>

#include "platform/controls/GroupedList.h"
#include "ui/Prelude.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

// What a list of the gift shop holds: a group for each level that the player has reached, then one locked gift.
struct GiftShopGroups {
    // The gifts rise by level. With a friend, the group that best suits the friend's level is recommended.
    GiftShopGroups(const std::vector<Ptr<GiftModel>>& gifts, int playerLevel, const Ptr<FriendModel>& recipient = {});

    std::vector<ListGroup> groups;
    // From the first header to the recommended one, in screen pixels.
    std::optional<double> recommendedOffset;
};

}  // namespace ui
