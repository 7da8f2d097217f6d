#pragma once

#include "logic/models/ChallengeModel.h"
#include "logic/models/ItemModel.h"
#include "logic/models/PendingGiftsBundle.h"

namespace logic {

// Everything that passes between the player and a friend: the catalogue of items and challenges, sending them,
// and the bundles of received gifts.
class GiftsManager {
public:
    static constexpr auto PHOENIX_EGG_GIFT_ID = "phoenix_egg";

    // Takes the configuration's "gifts". The catalogue is built once and lives for the process.
    static void init(const Json& data);
    static void activate();
    static void deactivate();
    // Clears the badges. The hard form, for logout, also forgets all else that belongs to the player.
    static void reset(bool hard = false);

    // The catalogue.
    static Ptr<GiftModel> getGiftById(const std::string& id);
    static std::vector<Ptr<ItemModel>> getDefaultItems();
    static std::vector<Ptr<ChallengeModel>> getRegularChallenges();
    // The most advanced item at that level; 0 means the player's.
    static Ptr<GiftModel> getBestGiftAtLevel(int compareLevel = 0);
    static int firstChallengeMinLevel();
    // A member of the gift's family drawn by rarity; the gift itself when the player's level is too low for it.
    static Ptr<GiftModel> randomizeGiftVariation(const Ptr<GiftModel>& gift);

    // Shows the home screen and sends a drawn member of the gift's family. The caller checks the price.
    static void sendGift(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, std::string location, std::string source,
                         bool isSmartMatch = false);
    // Logs the player out, and answers true, if a Facebook answer says that the session is gone.
    static bool handleInvalidFacebookToken(const Json& answer, const std::string& context);

    // Polls for received gifts, unless a poll is in flight.
    static void getFacebookRequests();
    // Ends in `openingBundleEnd` or `openingBundleError`; for the bot's bundle, before it returns.
    static void openGifts(Ptr<PendingGiftsBundle> bundle);
    // Puts the bundle in place of its sender's earlier one.
    static void setBundle(const Ptr<PendingGiftsBundle>& bundle);
    static void createPhoenixEgg();
    // Does nothing without an egg.
    static void hatchPhoenixEgg();

    static void addCollectibleToBadge(const Ptr<Collectible>& collectible);
    // Takes the badge off the collectible's whole family.
    static void removeCollectiblesToBadge(const Ptr<Collectible>& collectible);

    static inline std::vector<Ptr<ItemModel>> items;
    static inline std::vector<Ptr<ChallengeModel>> challenges;
    // The phoenix egg comes first.
    static inline std::vector<Ptr<PendingGiftsBundle>> pendingGiftsBundles;
    // Received for the first time and not looked at yet.
    static inline CollectibleList collectiblesToBadge;

    static inline Signal<Ptr<GiftModel>, Ptr<FriendModel>> sendGiftStart;
    static inline Signal<Ptr<GiftModel>, Ptr<FriendModel>> sendGiftSuccess;
    // A send failed, was cancelled or was refused.
    static inline Signal<> sendGiftFail;
    // Never dispatched: a cancelled send is a failed one.
    static inline Signal<> sendGiftCancel;

    static inline Signal<> pendingGiftsChange;
    static inline Signal<> openingBundleStart;
    static inline Signal<> openingBundleError;
    // With the bundle, which now holds the credited gifts alone; with null when Facebook's answer was unusable.
    static inline Signal<Ptr<PendingGiftsBundle>> openingBundleEnd;
    static inline Signal<> collectiblesToBadgeChange;
};

}  // namespace logic
