#pragma once

#include "logic/models/CollectibleTransactionModel.h"
#include "logic/models/FriendModel.h"

namespace logic {

// One gift on its way to a friend, from Facebook's request dialog to the luck spent. One is in progress at a time.
class GiftSending : public Object {
public:
    GiftSending(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, const std::string& location,
                const std::string& source);

    // Ends in `sendGiftSuccess` or `sendGiftFail` of the gifts manager.
    void start(bool isSmartMatch);
    // Fails the send in progress, if any. Its dialog's answer is then ignored.
    static void abandon();

private:
    bool isToBot() const;
    bool isFirstContact() const;
    void trackContactAttempt(bool smartMatch, const char* status) const;
    Json requestData(bool smartMatch) const;

    void onDialogAnswer(const Json& answer);
    void fail(const std::string& code, const std::string& message);
    void notifyRecipient() const;
    void complete();

    const Ptr<GiftModel> gift;
    const Ptr<FriendModel> recipient;
    const CollectibleTransactionModel transaction;
};

}  // namespace logic
