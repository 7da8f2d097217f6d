#pragma once

#include "kivsdk/services/tracking/Exchange.h"
#include "logic/Prelude.h"

namespace logic {

// The out flow of a gift or a challenge, with what joins the sender's event to the receiver's.
struct GiftFlow : ExchangeFlow {
    GiftFlow(ExchangeFlow flow, const std::string& flowId, const std::string& senderFbId,
             const std::string& recipientFbId)
        : ExchangeFlow(std::move(flow)) {
        extraFields = {
            {"flowId", flowId}, {"flowUserRecipientFbId", recipientFbId}, {"flowUserSenderFbId", senderFbId}};
    }
};

}  // namespace logic
