/*
 * Takes each argument by value and moves it into a const member, so a transaction is fixed once
 * built and shares ownership of its collectible and both players through their pointers.
 */
#include "logic/models/CollectibleTransactionModel.h"

namespace logic {

CollectibleTransactionModel::CollectibleTransactionModel(Ptr<Collectible> collectible, std::string flowId,
                                                         std::string location, std::string source,
                                                         Ptr<PlayerModel> sender, Ptr<PlayerModel> recipient)
    : collectible(std::move(collectible)),
      flowId(std::move(flowId)),
      location(std::move(location)),
      source(std::move(source)),
      sender(std::move(sender)),
      recipient(std::move(recipient)) {}

}  // namespace logic
