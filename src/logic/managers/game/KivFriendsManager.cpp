/*
 * Matches Facebook friends to SDK users and keeps their levels current. A lookup first restores
 * the kept levels if asked, then sends the Facebook ids in batches through `search`; an answer is
 * linked to the friends by `linkUsers` and followed by `fetchUsers`. A successful fetch writes the
 * cache, restarts the refresh timer and ends the lookup, and the timer's tick leads back to
 * `fetchUsers`. The steps share `kivIds`, the list that a fetch asks for. `init` has to run first,
 * since it connects the timer.
 */
#include "logic/managers/game/KivFriendsManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/services/models/KivProfile.h"
#include "kivsdk/services/models/KivUser.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

using Ids = std::vector<std::string>;
using Users = std::vector<Ptr<KivUser>>;

constexpr auto CACHE_KEY = "fbIdToKivId";
constexpr size_t IDS_PER_SEARCH = 100;
constexpr Millis EMPTY_LOOKUP_DELAY = 100ms;

Ids kivIds;
// Restarted when a fetch succeeds, so the interval counts from the answer and not from the
// request.
Timer refreshTimer(AppConstants::KIV_FRIENDS_GET_INTERVAL, 1);
const TriggerFuture<> firstLookup;

// Also the error handler of both requests, so that a failed request does not keep the callers
// waiting.
void endLookup() {
    firstLookup.complete();
}

std::string facebookIdOf(const Ptr<KivUser>& user) {
    return user->profile() ? user->profile()->facebookID() : "";
}

Ptr<FriendModel> playingFriend(const std::string& facebookId) {
    return firstWhere(FriendsManager::zindyFriends(), [&](const auto& person) { return person->fb_id == facebookId; });
}

// Rebuilds the cache from nothing, so a friend who no longer has a user drops out of it.
void onUsersFetched() {
    Json entries = Json::array();
    for (const auto& person : FriendsManager::zindyFriends()) {
        if (!person->kivUser()) continue;
        entries.push_back({{"fb_id", person->fb_id},
                           {"kiv_id", person->kivUser()->id()},
                           {"levelInt", person->levelInt()},
                           {"phoenix", person->phoenix()}});
    }
    StorageManager::storeObject(CACHE_KEY, {{"data", entries}});
    refreshTimer.restart();
    endLookup();
}

// What changed reaches the friends through their users' `updated` signals.
void fetchUsers() {
    if (Kiv::me()) Kiv::userService().getUsers(kivIds, true).onSuccess(onUsersFetched).onError(endLookup);
}

// Puts the kept levels on the friends at once, then fetches by the kept ids without a Facebook
// search.
void startFromCache() {
    const Json cache = StorageManager::loadObject(CACHE_KEY);
    if (cache.is_null()) return;
    kivIds.clear();
    for (const Json& entry : asArray(member(cache, "data"))) {
        // An entry without an id still restores the friend's level below; it just adds nothing to
        // the fetch.
        if (truthy(member(entry, "kiv_id"))) kivIds.push_back(toText(member(entry, "kiv_id")));
        if (const auto person = playingFriend(toText(member(entry, "fb_id")))) {
            person->setLevelInt(toInt(member(entry, "levelInt")));
            person->setPhoenix(toInt(member(entry, "phoenix")));
        }
    }
    fetchUsers();
}

// `missing` is a copy that gets whittled down: with ids a, b and c and users found for a and c, b
// is left to hide.
void hideFriendsWithoutUser(Ids missing, const Users& users) {
    for (const auto& user : users) std::erase(missing, facebookIdOf(user));
    for (const auto& facebookId : missing) {
        const auto person = FriendsManager::getFriendByFacebookId(facebookId);
        // Mysterious friends and bots stay visible although no user was found for them.
        if (!person || person->isMysterious || FriendBotsManager::getFriendBotByFacebookId(facebookId)) continue;
        person->setHidden(true);
        person->setHiddenFromHomeList(true);
    }
    // One signal after the loop instead of one per friend. It depends on the ids left over, so it
    // also goes out when all of those were skipped.
    if (!missing.empty()) FriendsManager::friendsChange.dispatch();
}

void linkUsers(const Users& users) {
    kivIds.clear();
    for (const auto& user : users) {
        kivIds.push_back(user->id());
        // Must come before the fetch, because `onUsersFetched` keeps just the friends who have a
        // user.
        if (const auto person = playingFriend(facebookIdOf(user))) person->setKivUser(user);
    }
    fetchUsers();
}

void search(const Ids& facebookIds, bool hideMissing) {
    Kiv::userService()
        .findUsersByFacebookIds(facebookIds)
        .onSuccess(unowned,
                   [facebookIds, hideMissing](const Users& users) {
                       // Compares this batch's ids with this batch's users. Against the whole
                       // list, friends from the other batches would count as missing.
                       if (hideMissing) hideFriendsWithoutUser(facebookIds, users);
                       linkUsers(users);
                   })
        .onError(endLookup);
}

}  // namespace

void KivFriendsManager::init() {
    kivIds.clear();
    refreshTimer.stop();
    refreshTimer.tick.add(fetchUsers);
}

Future<> KivFriendsManager::findKivUsersByFacebookIds(const Ids& facebookIds, bool tryLocal, bool filterDuplicates) {
    if (tryLocal) startFromCache();
    // Without ids the loop below sends nothing, so the lookup is ended here.
    if (facebookIds.empty()) loop().after(EMPTY_LOOKUP_DELAY, endLookup);
    for (size_t first = 0; first < facebookIds.size(); first += IDS_PER_SEARCH) {
        // 250 ids go out as 0 to 99, 100 to 199 and 200 to 249; the minimum keeps the last batch
        // inside the list.
        const size_t last = std::min(first + IDS_PER_SEARCH, facebookIds.size());
        search({facebookIds.begin() + first, facebookIds.begin() + last}, filterDuplicates);
    }
    return firstLookup;
}

}  // namespace logic
