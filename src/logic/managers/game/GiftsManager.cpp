/*
 * Holds the gift catalogue and the bundles waiting to be opened, and hands the longer work to
 * GiftPoll, GiftSending and BundleOpening. init builds the catalogue from the configuration, once,
 * with each gift both in its list and in giftsById. activate and deactivate swap the foreground
 * poll for a background fetch and back. Changes to the bundles are announced through
 * pendingGiftsChange, which also drives the notice about rare gifts. A hard reset ends the work
 * under way before it clears the player's data.
 */
#include "logic/managers/game/GiftsManager.h"

#include <unordered_map>

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "logic/Shell.h"
#include "logic/managers/OSWidgetManager.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/BundleOpening.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftPoll.h"
#include "logic/managers/game/GiftSending.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/Lists.h"
#include "nativeExtensions/BackgroundFetch.h"

namespace logic {

using nativeExtensions::BackgroundFetch;

namespace {

constexpr int MINIMUM_FETCH_INTERVAL = 5;

std::unordered_map<std::string, Ptr<GiftModel>> giftsById;

// Makes the regular gift and then one gift per variation, all from the same row. Details come from
// the row's "base" or, for a variation with id "3", its "variation_3"; a gift without details is
// still added. The variations must be loaded before this runs.
template <class Gift>
void addFamily(const Json& row, std::vector<Ptr<Gift>>& list) {
    const auto add = [&](const Ptr<Gift>& gift, const std::string& detailsKey) {
        if (const auto* details = VariationsManager::getVariationDetailsById(toInt(member(row, detailsKey)))) {
            gift->setVariationDetails(*details);
        }
        list.push_back(gift);
        // Files the gift under the id it has now, so its variation must be set before. If an id
        // repeats, the first gift keeps the entry.
        giftsById.emplace(gift->id(), gift);
    };
    const auto regular = make<Gift>(row);
    add(regular, "base");
    for (const auto& variation : VariationsManager::variations) {
        const auto gift = make<Gift>(row);
        gift->setVariation(variation);
        gift->regularCollectible = regular;
        add(gift, "variation_" + variation->id);
    }
}

void buildCatalogue(const Json& data) {
    for (const Json& row : asArray(member(data, "items"))) addFamily(row, GiftsManager::items);
    auto rows = asArray(member(data, "challenges")).get<Json::array_t>();
    // Sorted as rows, before the families are built, so that each variation stays behind its
    // regular challenge. Levels 5, 2, 5 become 2, 5, 5, with the two fives in their configured
    // order. firstChallengeMinLevel relies on this.
    std::ranges::stable_sort(rows, {}, [](const Json& row) { return toInt(member(row, "level_req")); });
    for (const Json& row : rows) addFamily(row, GiftsManager::challenges);
}

// The catalogue outlives a logout, and must show the next player nothing of the last.
void clearPlayerCounters() {
    for (const auto& [id, gift] : giftsById) {
        gift->forgetOwner();
        gift->setSent(0);
    }
}

// Rare means having a variation. An id that is not in the catalogue is not rare.
bool isRare(const Ptr<PendingGiftModel>& pending) {
    const auto gift = GiftsManager::getGiftById(pending->id);
    return gift && gift->variation();
}

void notifyOfRareGifts() {
    if (BackgroundManager::appIsInForeground()) return;
    // Bundles that are no longer new add 0. New bundles with 1 and 2 rare gifts give 3, and so the
    // plural text.
    const double rareGifts = sumOf(GiftsManager::pendingGiftsBundles, [](const auto& bundle) {
        return bundle->isNew ? std::ranges::count_if(bundle->gifts, isRare) : 0;
    });
    if (rareGifts == 0) return;
    LocalNotificationManager::sendLocalNotification(L(rareGifts == 1 ? "notif_rare_gift" : "notif_rare_gifts"),
                                                    DateTimeUtils::getNowUTCSeconds());
}

void startBackgroundFetch() {
    auto& fetcher = BackgroundFetch::instance();
    // Drops earlier fetches first, so that the one requested below is the only one left.
    fetcher.cancelAll();
    fetcher.setMinimumBackgroundFetchInterval(MINIMUM_FETCH_INTERVAL);
    fetcher.fetch("fetch", FacebookManager::getRequestsURL(), AppConstants::FACEBOOK_APP_ID());
}

}  // namespace

void GiftsManager::init(const Json& data) {
    OSWidgetManager::init();
    BackgroundFetch::instance().cancelAll();
    pendingGiftsBundles.clear();
    // Without this test a second init, as after a logout, would append the whole catalogue again.
    if (items.empty()) buildCatalogue(data);
    GameManager::totalCollectibles += static_cast<int>(items.size() + challenges.size());
    // reset removes this listener, so init and reset work as a pair.
    pendingGiftsChange.add(notifyOfRareGifts);
}

void GiftsManager::activate() {
    BackgroundFetch::instance().cancelAll();
    getFacebookRequests();
}

void GiftsManager::deactivate() {
    GiftPoll::stop();
    // The badge counts bundles, not gifts: two bundles of five gifts show 2. Without a user it is
    // cleared and no fetch is started.
    LocalNotificationManager::setBadgeNumberValue(Kiv::me() ? static_cast<int>(pendingGiftsBundles.size()) : 0);
    if (Kiv::me()) startBackgroundFetch();
}

void GiftsManager::reset(bool hard) {
    collectiblesToBadge.clear();
    collectiblesToBadgeChange.dispatch();
    if (hard) {
        // The poll, the send and the openings are ended before the data is cleared, so that a late
        // answer cannot put the last player's gifts back.
        GiftPoll::reset();
        GiftSending::abandon();
        BundleOpening::abandonAll();
        pendingGiftsBundles.clear();
        clearPlayerCounters();
    }
    pendingGiftsChange.dispatch();
    // Removed after the dispatch, so the notice hears this last change too; after a hard reset it
    // finds no bundles and stays silent.
    pendingGiftsChange.remove(notifyOfRareGifts);
}

Ptr<GiftModel> GiftsManager::getGiftById(const std::string& id) {
    const auto found = giftsById.find(id);
    return found == giftsById.end() ? nullptr : found->second;
}

std::vector<Ptr<ItemModel>> GiftsManager::getDefaultItems() {
    return filtered(items, &Collectible::isDefault);
}

std::vector<Ptr<ChallengeModel>> GiftsManager::getRegularChallenges() {
    return filtered(challenges, &Collectible::isDefault);
}

Ptr<GiftModel> GiftsManager::getBestGiftAtLevel(int compareLevel) {
    const int level = compareLevel != 0 ? compareLevel : ProfileManager::levelInt();
    // At level 7, items of level 5 with rewards 10 and 20 stay and one of level 8 drops out. The
    // sort by level, then reward, puts the one with 20 last, and that is the answer. With nothing
    // unlocked the first item serves, so the catalogue must not be empty.
    auto unlocked = filtered(getDefaultItems(), [level](const auto& item) { return item->levelMin <= level; });
    std::ranges::stable_sort(unlocked, {}, [](const auto& item) { return std::pair(item->levelMin, item->rewardLps); });
    return unlocked.empty() ? items.front() : unlocked.back();
}

// The first challenge has the lowest level because buildCatalogue sorted them. There must be at
// least one.
int GiftsManager::firstChallengeMinLevel() {
    return challenges.front()->levelMin;
}

Ptr<GiftModel> GiftsManager::randomizeGiftVariation(const Ptr<GiftModel>& gift) {
    return VariationsManager::drawMember(gift);
}

void GiftsManager::sendGift(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, std::string location, std::string source,
                            bool isSmartMatch) {
    Shell::get().displayHomeScreen();
    // Drawn before the signal, so that the listeners and the send see the same member of the
    // family.
    gift = randomizeGiftVariation(gift);
    sendGiftStart.dispatch(gift, recipient);
    // A send that start refuses has already been announced by sendGiftStart; sendGiftFail then
    // closes it.
    make<GiftSending>(gift, recipient, location, source)->start(isSmartMatch);
}

bool GiftsManager::handleInvalidFacebookToken(const Json& answer, const std::string& context) {
    const Json& error = member(answer, "error");
    // Either sign is enough: the not-connected error itself, or an error object whose type is
    // "OAuthException". Other errors leave the session alone.
    if (error != KivSdkErrors::NOT_CONNECTED && member(error, "type") != "OAuthException") return false;
    GameManager::logout();
    Shell::get().showAlert({.title = L("alert_oops"), .message = L("alert_session_expired")});
    TrackingManager::trackError("invalid_facebook_token", "", context);
    return true;
}

void GiftsManager::getFacebookRequests() {
    // Before the session there are no friends to match the senders with.
    if (GameManager::initiated) GiftPoll::start();
}

void GiftsManager::openGifts(Ptr<PendingGiftsBundle> bundle) {
    openingBundleStart.dispatch();
    // For the egg only the start signal goes out. Its bundle leaves the list through
    // hatchPhoenixEgg.
    if (!bundle->isPhoenixEgg()) make<BundleOpening>(bundle)->start();
}

void GiftsManager::setBundle(const Ptr<PendingGiftsBundle>& bundle) {
    // There is one bundle per friend. A replacement keeps its place in the list, and a new friend
    // goes to the end, which leaves the egg in front.
    const auto earlier = std::ranges::find(pendingGiftsBundles, bundle->friendModel, &PendingGiftsBundle::friendModel);
    if (earlier == pendingGiftsBundles.end()) {
        pendingGiftsBundles.push_back(bundle);
    } else if (std::exchange(*earlier, bundle) == bundle) {
        return;
    }
    pendingGiftsChange.dispatch();
}

void GiftsManager::createPhoenixEgg() {
    if (std::ranges::any_of(pendingGiftsBundles, &PendingGiftsBundle::isPhoenixEgg)) return;
    const auto zorod = FriendBotsManager::zorodModel();
    // The next index after those received: 3 received gives 4. Adding 1.0 does the sum in floating
    // point, which avoids integer overflow.
    const int index = truncateToInt(zorod->received() + 1.0);
    const auto egg =
        make<PendingGiftModel>(PHOENIX_EGG_GIFT_ID, PHOENIX_EGG_GIFT_ID, FriendsManager::mysteriousFriend,
                               TrackingManager::createGiftFlowId(*zorod, *ProfileManager::meModel, index), index);
    pendingGiftsBundles.insert(pendingGiftsBundles.begin(), make<PendingGiftsBundle>(egg));
    pendingGiftsChange.dispatch();
}

void GiftsManager::hatchPhoenixEgg() {
    // The egg's overlay can outlast a forced logout, which takes the egg away.
    if (std::erase_if(pendingGiftsBundles, std::mem_fn(&PendingGiftsBundle::isPhoenixEgg)) == 0) return;
    ProfileManager::resetProfileAfterHatching();
}

void GiftsManager::addCollectibleToBadge(const Ptr<Collectible>& collectible) {
    collectiblesToBadge.push_back(collectible);
    collectiblesToBadgeChange.dispatch();
}

void GiftsManager::removeCollectiblesToBadge(const Ptr<Collectible>& collectible) {
    // The kind is copied because the argument may refer to an element of the very list being
    // erased from.
    const auto inFamily = [kindId = collectible->kind_id()](const auto& badged) { return badged->kind_id() == kindId; };
    if (std::erase_if(collectiblesToBadge, inFamily) > 0) collectiblesToBadgeChange.dispatch();
}

}  // namespace logic
