/*
 * Keeps the player's friends in three containers: a list in order of adding, a map by Facebook id
 * and a list of those who play. Facebook's answers come in sequence: the friends who play, then
 * the invitable ones, then the linking to SDK users, which ends the first load. Until then, the
 * answers stored last time fill the lists ahead of the network. Records of the saved game are
 * merged by id, or by name where the id has changed. `init` must run first, since it makes the
 * session that owns the pending callbacks; `reset` drops that session and the lists.
 */
#include "logic/managers/game/FriendsManager.h"

#include <set>

#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/KivFriendsManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "logic/utils/FriendsSort.h"
#include "logic/utils/Lists.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

// The TAB is part of the key under which devices already hold the list.
constexpr auto STORED_FRIENDS = "facebook_friends_v2\t";
constexpr auto STORED_INVITABLE_FRIENDS = "facebook_invitable_friends_v2";
constexpr int MAX_SUGGESTED = 10;
// A longer id is an invitation token.
constexpr size_t MAX_FACEBOOK_ID_LENGTH = 30;

// Exists from `init` to `reset`, and owns the callbacks of answers that must not reach the next player.
Ptr<Object> session;
// Holds friends only, no bots. Each sits under the id it had when added, and `dropFriend` relies
// on that id being unchanged.
std::map<std::string, Ptr<FriendModel>> friendsById;
// `addFriend` puts friends here; the bots enter when `updateZindyFriends` rebuilds the list.
FriendList playingFriends;
// The ids of the latest friends answer, stored or fresh. They keep namesakes from being replaced
// and name the users to link.
std::vector<std::string> lastAnswerIds;
Timer refreshTimer(AppConstants::FACEBOOK_FRIENDS_GET_INTERVAL, 1);
// Turns true when the linking has ended, not when the friends arrive. From then on stored answers
// are ignored.
bool firstLoadEnded = false;
TriggerFuture<> firstLoad;

// Builds a new list, so callers can sort and filter it without disturbing `allFriends`.
FriendList friendsAndBots() {
    FriendList everyone = FriendsManager::allFriends;
    std::ranges::copy(FriendBotsManager::getFriendBots(), std::back_inserter(everyone));
    return everyone;
}

FriendList sortedByFirstName(FriendList friends) {
    FriendsSort::sortByFirstName(friends);
    return friends;
}

FriendList sortedByLastInteraction(FriendList friends) {
    FriendsSort::sortByLastInteraction(friends);
    return friends;
}

bool hasExchanged(const Ptr<FriendModel>& person) {
    return person->sent() > 0 || person->received() > 0;
}

bool isActive(const Ptr<FriendModel>& person) {
    return hasExchanged(person) || person->isSmartMatchFriend;
}

bool isPaired(const Ptr<FriendModel>& person) {
    return person->sent() > 0 && person->received() > 0;
}

// `allFriends` holds no bots, so their gifts are not counted.
int countVisible(bool (*test)(const Ptr<FriendModel>&)) {
    return truncateToInt(
        sumOf(FriendsManager::allFriends, [test](const auto& person) { return !person->hidden() && test(person); }));
}

// Facebook names an invitable friend in full and the game keeps two words of that, hence the loose match.
template <class Test>
Ptr<FriendModel> findByName(const std::string& name, Test eligible) {
    // An exact name wins wherever it stands, while of the loose matches the first is kept. Asked
    // for "Ann May Lee" with "Ann May" in the list, the text contains the known name, so that
    // friend is returned unless an eligible one further on is called "Ann May Lee" in full.
    Ptr<FriendModel> loose;
    for (const auto& person : FriendsManager::allFriends) {
        const std::string known = person->displayName();
        if (!(text::contains(known, name) || text::contains(name, known)) || !eligible(person)) continue;
        if (known == name) return person;
        if (!loose) loose = person;
    }
    return loose;
}

// The playing flag is read at this moment only; if it changes later, `updateZindyFriends` has to
// rebuild the list. The id must not be in use yet, or the map would forget the earlier friend
// while the lists kept both.
void addFriend(const Ptr<FriendModel>& person) {
    if (person->isZindyPlayer()) playingFriends.push_back(person);
    FriendsManager::allFriends.push_back(person);
    friendsById[person->fb_id] = person;
}

Ptr<FriendModel> createFriend(const Json& facebookData) {
    const auto person = make<FriendModel>(facebookData);
    // Passes a change of one friend on to the listeners of the whole list. Friends who enter
    // through `addFriend` directly do not get this hook.
    person->change.add([] { FriendsManager::friendsChange.dispatch(); });
    addFriend(person);
    return person;
}

void dropFriend(const Ptr<FriendModel>& person) {
    std::erase(FriendsManager::allFriends, person);
    std::erase(playingFriends, person);
    friendsById.erase(person->fb_id);
}

void dropAllFriends() {
    FriendsManager::allFriends.clear();
    playingFriends.clear();
    friendsById.clear();
}

// A friend who starts to play comes back under a new id, and takes the place of the invitable namesake.
void createPlayingFriend(const Json& record) {
    const std::string name = toText(member(record, "first_name")) + " " + toText(member(record, "last_name"));
    // A blank is contained in every display name: a record without a name takes nobody's place.
    const auto replaced = text::trim(name).empty() ? nullptr : findByName(name, [](const auto& person) {
        // The mysterious friend keeps its place, and so does a player with gifts or a smart match:
        // the same name is then a coincidence.
        const bool isSomebodyElse = person->isMysterious || (person->isZindyPlayer() && isActive(person));
        // A friend whose id is in the same answer is a different person, however alike the names
        // are.
        return !isSomebodyElse && !listed(lastAnswerIds, person->fb_id);
    });
    // `replaced` still holds the old friend after it has left the lists, so its history can be
    // handed over once the new one exists.
    if (replaced) dropFriend(replaced);
    const auto person = createFriend(record);
    if (replaced) person->inheritHistory(*replaced);
}

void createFriendsFromZindyFriendsData(const Json& records) {
    // All ids are collected before any record is handled. Say friend 2 is known and the answer
    // lists a new namesake 1 before 2: in a single pass 2 would not be listed yet when 1 is
    // created, and could be dropped in its favour.
    lastAnswerIds.clear();
    for (const Json& record : records) lastAnswerIds.push_back(toText(member(record, "id")));
    for (const Json& record : records) {
        // Without an id, a record names no friend.
        if (toText(member(record, "id")).empty()) continue;
        if (const auto known = FriendsManager::getFriendByFacebookId(toText(member(record, "id")))) {
            known->setFacebookData(record);
        } else {
            createPlayingFriend(record);
        }
    }
    FriendsManager::friendsChange.dispatch();
}

void createFriendsFromInvitableData(const Json& records) {
    int created = 0;
    for (const Json& record : records) {
        const std::string id = toText(member(record, "id"));
        const std::string name = toText(member(record, "name"));
        // The id alone would not do: a token that has changed would bring the same friend in
        // twice.
        if (FriendsManager::getFriendByFacebookId(id) || FriendsManager::getFriendByName(name)) continue;

        // Only two words are kept: "Ann May Lee" becomes "Ann" and "May".
        const auto words = text::split(name, " ");
        const auto person = createFriend({{"id", id},
                                          {"first_name", words[0]},
                                          {"last_name", words.size() > 1 ? words[1] : ""},
                                          {"picture_url", member(member(member(record, "picture"), "data"), "url")},
                                          {"installed", false}});
        person->isInvitable = true;
        // Skipped records use up no place. The counter runs from 0, so the tenth friend created (9
        // < 10) is suggested and the eleventh (10 < 10) is not.
        person->isSuggested = created++ < MAX_SUGGESTED;
    }
    FriendsManager::friendsChange.dispatch();
}

bool hasData(const Json& answer) {
    // An empty list passes, since having no friends is a valid answer. The empty Json of
    // `storedAnswer` does not.
    return member(answer, "data").is_array();
}

// Until the first load has ended, what Facebook answered last time fills the lists.
Json storedAnswer(const char* key) {
    return firstLoadEnded ? Json() : StorageManager::loadObject(key);
}

void linkKivUsers() {
    // Runs whether the linking succeeds or fails, and again after each refresh. The flag is set
    // before completing, so a listener that calls `initFriends` gets a completed future.
    KivFriendsManager::findKivUsersByFacebookIds(lastAnswerIds).onResult(session, [] {
        firstLoadEnded = true;
        firstLoad.complete();
    });
}

void takeInvitableFriends(const Json& answer) {
    createFriendsFromInvitableData(member(answer, "data"));
    refreshTimer.restart();
}

void onInvitableFriends(const Either<Json>& result) {
    // An error is only logged and the linking still follows, so the first load does not hang on
    // the invitable friends.
    if (result.isLeft()) {
        Logger::error("[FriendsManager] Get invitable friends error: " + result.getLeft().text());
    } else if (hasData(result.getRight())) {
        StorageManager::storeObject(STORED_INVITABLE_FRIENDS, result.getRight());
        takeInvitableFriends(result.getRight());
    } else {
        firstLoad.fail();
    }
    linkKivUsers();
}

void takeFriends(const Json& answer) {
    createFriendsFromZindyFriendsData(member(answer, "data"));
    // The stored invitations come after the friends who play, so that one whose name already
    // belongs to a player is skipped.
    if (const Json stored = storedAnswer(STORED_INVITABLE_FRIENDS); hasData(stored)) takeInvitableFriends(stored);
    FacebookManager::getInvitableFriends().onResult(session, onInvitableFriends);
}

void onFriends(const Either<Json>& result) {
    // Whatever the answer: the timer fires once, and a bad answer must not end the refreshing.
    refreshTimer.restart();
    if (result.isLeft()) Logger::error("[FriendsManager] Get Friends on Facebook error: " + result.getLeft().text());
    if (!hasData(result.getRight())) return firstLoad.fail(result.getLeft());
    // Only an answer with data is stored, so a bad one does not overwrite the last good one.
    StorageManager::storeObject(STORED_FRIENDS, result.getRight());
    takeFriends(result.getRight());
}

// Brings back a saved friend whom Facebook's lists do not hold. Only a smart match stays visible.
Ptr<FriendModel> restoreFriend(const Json& record) {
    const auto person = createFriend(FriendModel::playerRecord(
        toText(member(record, "fb_id")), toText(member(record, "firstName")), toText(member(record, "lastName"))));
    // The presence of the field decides, whatever its value; `findRenamedFriend` applies the same
    // test.
    person->isSmartMatchFriend = hasMember(record, "isSmartMatchFriend");
    if (!person->isSmartMatchFriend) person->setHidden(true);
    return person;
}

// An invitation token changes over time, and gives way to a real id: then only the name is left to go by.
Ptr<FriendModel> findRenamedFriend(const Json& record, const std::set<std::string>& idsWithRecord) {
    if (hasMember(record, "isSmartMatchFriend")) return nullptr;
    const std::string name = toText(member(record, "firstName")) + " " + toText(member(record, "lastName"));
    // A friend with a record of its own is passed over, or the history of a namesake would be
    // written onto it.
    return findByName(
        name, [&](const auto& person) { return !person->isMysterious && !idsWithRecord.contains(person->fb_id); });
}

// What an old version left behind when an invited friend started to play.
bool isStaleInvitation(const Json& record) {
    // Both signs are needed. An unmarked id of 31 characters is stale, one of 30 is not, and a
    // long id marked as invitable is a current invitation.
    return !truthy(member(record, "isInvitable")) && toText(member(record, "fb_id")).size() > MAX_FACEBOOK_ID_LENGTH;
}

}  // namespace

void FriendsManager::init() {
    KivFriendsManager::init();
    session = make<Object>();
    refreshTimer.tick.add(getFacebookFriends);
    Json record = FriendModel::playerRecord(FriendModel::MYSTERIOUS_ID, "Mysterious", "Mysterious");
    record["picture_url"] = "mysteriousFriendPicture";
    mysteriousFriend = make<FriendModel>(record);
    // It is listed and found by id like other friends, which is why the matching by name has to
    // exclude it through `isMysterious`.
    addFriend(mysteriousFriend);
}

Future<> FriendsManager::initFriends() {
    if (firstLoadEnded) return Future<>::completed();
    // A fresh trigger for this load. Its future is taken before the requests go out, so no early
    // completion is missed.
    const Future<> load = firstLoad = {};
    getPermissions();
    getFacebookFriends();
    return load;
}

void FriendsManager::activate() {
    // Before the first load has ended, the load itself starts the timer.
    if (firstLoadEnded) refreshTimer.restart();
}

void FriendsManager::deactivate() {
    refreshTimer.stop();
}

void FriendsManager::reset() {
    // Comes first, so that no late answer can refill the lists being emptied below.
    session = nullptr;
    firstLoadEnded = false;
    lastAnswerIds.clear();
    dropAllFriends();
    refreshTimer.stop();
}

void FriendsManager::getPermissions() {
    FacebookManager::getPermissions().onSuccess(session, [](const Json& answer) {
        for (const Json& record : asArray(member(answer, "data"))) {
            // When the answer does not mention the permission, the flag keeps its value.
            if (member(record, "permission") == "user_friends")
                FRIENDS_LIST_GRANTED = member(record, "status") == "granted";
        }
    });
}

void FriendsManager::getFacebookFriends() {
    if (const Json stored = storedAnswer(STORED_FRIENDS); hasData(stored)) takeFriends(stored);
    FacebookManager::getFriends().onResult(session, onFriends);
}

void FriendsManager::setFriendsGameData(const Json& records) {
    std::set<std::string> idsWithRecord;
    // Ids are gathered ahead of the merge. If a record under an old token is named "Ann Lee" and a
    // later record belongs to friend 42 of that name, the first must not claim 42.
    for (const Json& record : asArray(records)) idsWithRecord.insert(toText(member(record, "fb_id")));

    std::vector<std::string> smartMatchIds;
    for (const Json& record : asArray(records)) {
        if (asObject(record).empty()) continue;
        auto person = getFriendByFacebookId(toText(member(record, "fb_id")));
        if (!person) {
            person = findRenamedFriend(record, idsWithRecord);
            // The friend found under this name already stands for the person, so the leftover is
            // skipped. If nobody is found, the record is restored below like any other.
            if (person && isStaleInvitation(record)) continue;
        }
        if (!person) {
            person = restoreFriend(record);
            if (person->isSmartMatchFriend) smartMatchIds.push_back(person->fb_id);
        }
        // A friend matched by name counts as taken from here on, so a second record of that name
        // cannot overwrite its data.
        idsWithRecord.insert(person->fb_id);
        person->setGameData(record);
        // A friend who has stopped playing is saved under a token from now on, and must not pass for a stale one.
        if (!person->isZindyPlayer()) person->isInvitable = true;
    }
    KivFriendsManager::findKivUsersByFacebookIds(smartMatchIds, false, true);
}

void FriendsManager::addSmartMatchFriend(const Ptr<FriendModel>& stranger) {
    addFriend(stranger);
    // Only the newcomer is linked. The id must not be in the map yet, as `addFriend` does not
    // check.
    KivFriendsManager::findKivUsersByFacebookIds({stranger->fb_id}, false);
    friendsChange.dispatch();
}

void FriendsManager::resetHistory(bool hard) {
    // The histories go first: once the friends are dropped, this loop would reach only the bots.
    for (const auto& person : friendsAndBots()) person->resetHistory(hard);
    if (hard) dropAllFriends();
}

Ptr<FriendModel> FriendsManager::getFriendByFacebookId(const std::string& facebookId) {
    const auto found = friendsById.find(facebookId);
    // Friends are looked up before bots.
    return found != friendsById.end() ? found->second : FriendBotsManager::getFriendBotByFacebookId(facebookId);
}

Ptr<FriendModel> FriendsManager::getFriendByName(const std::string& name) {
    // Hidden friends and the mysterious one are found too; bots are not.
    return findByName(name, [](const auto&) { return true; });
}

Ptr<FriendModel> FriendsManager::getInvitableFriendByName(const std::string& name) {
    // A blank is contained in every display name.
    if (text::trim(name).empty()) return nullptr;
    return findByName(name, [](const auto& person) { return person->isInvitable && !person->isZindyPlayer(); });
}

FriendList& FriendsManager::zindyFriends() {
    // This is the live list, not a copy: later additions and rebuilds show through the reference.
    return playingFriends;
}

void FriendsManager::updateZindyFriends() {
    // Rebuilding brings in the bots and the friends whose playing flag has changed, and restores
    // the order by name that additions at the end break.
    playingFriends = sortedByFirstName(filtered(friendsAndBots(), &FriendModel::isZindyPlayer));
}

FriendList FriendsManager::getActiveFriends(bool includeHidden) {
    return sortedByLastInteraction(filtered(friendsAndBots(), [includeHidden](const auto& person) {
        return isActive(person) && (includeHidden || !person->hidden());
    }));
}

FriendList FriendsManager::getZindyFriendsByInteractionDescending() {
    FriendList shown = playingFriends;
    for (const auto& person : allFriends) {
        // The check keeps a smart match who is also in the playing list from showing twice.
        if ((person->isInvitedFriend() || person->isSmartMatchFriend) && !listed(shown, person))
            shown.push_back(person);
    }
    std::erase_if(shown, [](const auto& person) { return person->hidden() || person->hiddenFromHomeList(); });
    return sortedByLastInteraction(std::move(shown));
}

FriendList FriendsManager::getNonZindyFriends() {
    return sortedByFirstName(filtered(allFriends, std::not_fn(&FriendModel::isZindyPlayer)));
}

FriendList FriendsManager::getSearchableFriends() {
    return sortedByFirstName(filtered(friendsAndBots(), std::not_fn(&FriendModel::hidden)));
}

int FriendsManager::getPvpCount() {
    return countVisible(hasExchanged);
}

int FriendsManager::getPvpCountPaired() {
    return countVisible(isPaired);
}

int FriendsManager::getPvpCountActive() {
    return countVisible([](const Ptr<FriendModel>& person) {
        // The limit is strict: at 100,000,000 ms the cutoff is 13,600,000, and an item received
        // exactly then no longer counts.
        return isPaired(person) &&
               person->lastItemReceivedTimestamp > DateTimeUtils::getNowUTCMilliseconds() - DateTimeUtils::MS_PER_DAY;
    });
}

}  // namespace logic
