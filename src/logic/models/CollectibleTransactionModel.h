#pragma once

#include "logic/models/Collectible.h"
#include "logic/models/PlayerModel.h"

namespace logic {

// One collectible on its way from one player to another.
class CollectibleTransactionModel : public Object {
public:
    CollectibleTransactionModel(Ptr<Collectible> collectible, std::string flowId, std::string location,
                                std::string source, Ptr<PlayerModel> sender, Ptr<PlayerModel> recipient);

    const Ptr<Collectible> collectible;
    const std::string flowId;
    const std::string location;  // Where it happened: a screen when sending, "home" when opening.
    const std::string source;    // What started it: a control when sending, the sender's id when opening.
    const Ptr<PlayerModel> sender;
    const Ptr<PlayerModel> recipient;
};

}  // namespace logic
