/*
 * Takes the texts and the sender by value and moves them in; a new gift starts neither invalid nor
 * new.
 */
#include "logic/models/PendingGiftModel.h"

namespace logic {

PendingGiftModel::PendingGiftModel(std::string fbRequestId, std::string id, Ptr<FriendModel> sender, std::string flowId,
                                   int giftReceivedIndex)
    : fbRequestId(std::move(fbRequestId)),
      id(std::move(id)),
      sender(std::move(sender)),
      flowId(std::move(flowId)),
      giftReceivedIndex(giftReceivedIndex) {}

}  // namespace logic
