#pragma once

#include "logic/models/FriendModel.h"

namespace logic {

// A gift that waits to be opened.
class PendingGiftModel : public Object {
public:
    PendingGiftModel(std::string fbRequestId, std::string id, Ptr<FriendModel> sender, std::string flowId,
                     int giftReceivedIndex);

    std::string fbRequestId;
    std::string id;  // A collectible's, or "phoenix_egg".
    Ptr<FriendModel> sender;
    std::string flowId;
    int giftReceivedIndex = 0;  // Its place among the sender's gifts to the player.
    bool invalid = false;       // Set while a poll checks which gifts still exist.
    bool isNew = false;         // Opening it gave a collectible never received before.
};

}  // namespace logic
