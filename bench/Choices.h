#pragma once

#include "logic/models/FriendModel.h"

// What the simulated player decides. It follows the goal card, and otherwise buys gift points as cheaply as it can.
namespace bench {

// Null while the player is saving up.
platform::Ptr<logic::GiftModel> giftToSend();
// The sample friends, in turn.
platform::Ptr<logic::FriendModel> nextRecipient();
bool canClaimGoal();

}  // namespace bench
