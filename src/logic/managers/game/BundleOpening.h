#pragma once

#include "kivsdk/utils/func/Error.h"
#include "logic/models/PendingGiftsBundle.h"

namespace logic {

// Opens one bundle: deletes its requests on Facebook, in batches, and credits each gift whose request was deleted.
//
// A deleted request never comes back, so its gift is credited even when its batch answers after the opening has
// ended. No gift is credited twice.
class BundleOpening : public Object {
public:
    explicit BundleOpening(Ptr<PendingGiftsBundle> bundle);

    void start();

    static bool wasCredited(const std::string& requestId);
    // At logout: the answers still to come belong to nobody.
    static void abandonAll();

private:
    using Gifts = std::vector<Ptr<PendingGiftModel>>;

    void openBotBundle();
    void deleteRequests(const Gifts& batch);
    void onBatchAnswered(const Gifts& batch, const Json& answer);
    void onBatchRefused(const Json& answer);
    void onBatchFailed(const Error& error);
    void settle(const Ptr<PendingGiftModel>& gift, const Json& entry);
    void credit(const Ptr<PendingGiftModel>& pending);

    // Whether this is the opening that the screen waits for.
    bool isCurrent() const;
    void complete();
    void withdrawCreditedGifts();
    void end(const Ptr<PendingGiftsBundle>& opened);

    const Ptr<PendingGiftsBundle> bundle;
    // As they were at the start: a poll may change the bundle meanwhile.
    const Gifts gifts;
    Gifts credited;
    size_t unansweredBatches = 0;
    // The number of logouts before this opening.
    const int epoch;
};

}  // namespace logic
