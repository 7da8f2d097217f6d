/*
 * Turns the server's contact records into stored KivDuo models, each linked to a user, and keeps a
 * list of suggested users beside them. Records from requests, realtime messages and client answers
 * all end in processDuoData, which fills the model, its chat and its games before it updates the
 * store. Users that come with an answer are processed before its contacts, because linking looks
 * them up. Suggestions live in this service and not in the store, with a count that can also be
 * set on its own before the list is loaded.
 */
#include "kivsdk/services/DuoService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/Identifiers.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/MultiplayerGameService.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

namespace {

constexpr auto GET_CONTACTS = "/contact/get";

// The records of a map, each with its key as its `idKey`, whatever it had there.
std::vector<Json> keyedRecords(const Json& map, const char* idKey) {
    std::vector<Json> all;
    for (const auto& entry : asObject(map).items()) {
        all.push_back(asObject(entry.value()));
        // An entry "7": {"state": "x"} becomes {"state": "x", "contactId": "7"} when `idKey` is
        // "contactId".
        all.back()[idKey] = entry.key();
    }
    return all;
}

// Processes the users of an answer to `GET_CONTACTS`, and answers its contact records.
std::vector<Json> takeUsersOfContacts(const Json& answer) {
    // Has to run before the contacts are processed: linkUser then finds the user names and need
    // not fetch them one by one.
    for (const Json& user : keyedRecords(member(answer, "user"), "userId")) Kiv::userService().processUserData(user);
    return keyedRecords(member(answer, "contact"), "contactId");
}

// Falls back to the player's own id, and to an empty text when nobody is logged in.
std::string viaMeIdentifierOf(const Json& record) {
    if (hasMember(record, "viaMeIdentifier")) return toText(record["viaMeIdentifier"]);
    const auto me = Kiv::me();
    return me ? identifiers::KIV_ID + me->id() : "";
}

// A "userId" wins. Without one, a "viaUserIdentifier" of "abc" gives the pending prefix followed
// by "abc", so that a contact who has no user id yet can still be linked to a user. Empty when the
// record has neither.
std::string userIdOf(const Json& record) {
    const std::string userId = toText(member(record, "userId"));
    const std::string identifier = toText(member(record, "viaUserIdentifier"));
    return userId.empty() && !identifier.empty() ? identifiers::PENDING + identifier : userId;
}

}  // namespace

void DuoService::init() {
    Kiv::realTime().registerProcessor("contact", {this, &DuoService::processDuoData});
    Kiv::realTime().registerDeleter("contact", {this, &DuoService::deleteDuo});
    LoginService::instance().loggingOut.add(this, [this] {
        // Set directly, so logging out dispatches neither of the suggestion signals.
        suggestionCount = 0;
        suggestions.clear();
    });
}

Future<DuoService::Duos> DuoService::getDuos(bool includeChats, bool includeLastConnection) {
    Json options;
    if (includeChats) options["includeChats"] = true;
    if (includeLastConnection) options["includeLastConnection"] = true;
    return KivSDKRequest::call("/contact/list", options).map(this, [this](const Json& answer) {
        Kiv::userService().processUsers(answer, "users");
        return processDuos(answer, "contacts");
    });
}

Future<DuoService::Duos> DuoService::getDuosFromIds(bool includeUserData, const std::vector<std::string>& ids) {
    // An empty list fails at once, without a request.
    if (ids.empty()) return Future<Duos>::failed();
    return KivSDKRequest::call(GET_CONTACTS, {{"contactIds", ids}, {"includeUserData", includeUserData}})
        .map(this, [this](const Json& answer) {
            Duos contacts;
            for (const Json& record : takeUsersOfContacts(answer)) {
                // Records that cannot be processed are skipped, so the result can be shorter than
                // the list of ids.
                if (auto contact = processDuoData(record)) contacts.push_back(std::move(contact));
            }
            return contacts;
        });
}

Future<Ptr<KivDuo>> DuoService::createDuoFromId(const std::string& identifier, bool includeUserData) {
    return KivSDKRequest::call(GET_CONTACTS, {{"identifier", identifier}, {"includeUserData", includeUserData}})
        .map(this, [this](const Json& answer) {
            const auto contacts = takeUsersOfContacts(answer);
            // Just the first contact counts, and it is processed with `dispatch` on. Null when the
            // answer has no contact.
            return contacts.empty() ? nullptr : processDuoData(contacts.front(), true);
        });
}

Future<Json> DuoService::setBlocking(const Ptr<KivDuo>& contact, bool blocking) {
    // Nothing to change, so it succeeds without a request.
    if (contact->isBlocking() == blocking) return Future<Json>::completed();
    return KivSDKRequest::call({"/contact/id/{}/{}", {contact->id(), blocking ? "block" : "unblock"}})
        .onSuccess(this, [contact, blocking] {
            // The state changes after the server has agreed, so a failed request leaves the
            // contact as it was. Unblocking sets it to live, whatever it was before the blocking.
            contact->changeProperty(&KivDuo::_contactState,
                                    blocking ? KivDuo::CONTACT_STATE_BLOCKING : KivDuo::CONTACT_STATE_LIVE);
            records::updateIfStored(contact);
        });
}

Future<Json> DuoService::reportUser(const Ptr<KivUser>& user, const std::string& reason) {
    return KivSDKRequest::call({"/user/{}/report", {user->id()}}, {{"reason", reason}});
}

DuoService::Duos DuoService::getCachedDuos() const {
    return Kiv::store().getModelsOfType<KivDuo>();
}

Ptr<KivDuo> DuoService::getCachedDuoById(const std::string& userId) const {
    // Compares the whole prefixed identifier, so a contact that is known by another kind of
    // identifier is not found by its user id.
    return records::firstOf(Kiv::store().getModelsOfType<KivDuo>("_viaUserIdentifier", identifiers::KIV_ID + userId));
}

// Goes by users and not by contacts: a user without a default contact is left out, as are blocked
// and archived ones.
DuoService::Users DuoService::getCachedDisplayedContactList() const {
    return records::where(Kiv::userService().getCachedUsers(), [](const KivUser& user) {
        const auto contact = user.defaultDuo();
        return contact && !contact->isBlocking() && !contact->isArchived();
    });
}

DuoService::Users DuoService::getBlockedContactList() const {
    return records::where(Kiv::userService().getCachedUsers(), &KivUser::blocking);
}

Future<DuoService::Users> DuoService::fetchSuggestedContacts() {
    return KivSDKRequest::call("/contact/suggestion/list").map(this, &DuoService::processSuggestions);
}

Future<Json> DuoService::ignoreSuggestedContact(const Ptr<KivUser>& user) {
    if (!isUserSuggested(user)) return Future<Json>::failed("NOT_A_SUGGESTED_CONTACT");
    // The answer holds the suggestions that remain, and is processed like a freshly fetched list.
    return KivSDKRequest::call({"/contact/suggestion/{}/delete", {user->id()}})
        .onSuccess(this, &DuoService::processSuggestions);
}

DuoService::Users DuoService::processSuggestions(const Json& answer) {
    // The signals go out just when the list differs from the one held. With a count of 5 set
    // earlier and 3 users arriving, the list is dispatched first and then the count 3.
    if (records::reconcile(suggestions, Kiv::userService().processUsers(answer, "suggested"))) {
        updatedSuggestedContacts.dispatch(suggestions);
        setSuggestedContactsCount(static_cast<int>(suggestions.size()));
    }
    // Released even when the list is unchanged, since processing the users may have queued signals
    // of their own.
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return suggestions;
}

bool DuoService::isUserSuggested(const Ptr<KivUser>& user) const {
    return records::contains(suggestions, user);
}

void DuoService::removeSuggestedContact(const Ptr<KivUser>& user) {
    // A user who was not suggested changes nothing and triggers no signal.
    if (std::erase(suggestions, user) == 0) return;
    setSuggestedContactsCount(static_cast<int>(suggestions.size()));
    updatedSuggestedContacts.dispatch(suggestions);
}

void DuoService::setSuggestedContactsCount(int count) {
    // The exchange stores the new count and yields the old one: going from 3 to 2 dispatches 2,
    // while setting 3 again is silent.
    if (std::exchange(suggestionCount, count) != count) updatedSuggestedContactsCount.dispatch(count);
}

// Creates or updates the contact of a record. Answers null when the record has no contact id, or
// neither a user id nor an identifier to stand for one.
Ptr<KivDuo> DuoService::processDuoData(const Json& record, bool dispatch) {
    const std::string id = records::idOf(record, "contactId");
    if (id.empty()) return nullptr;

    const auto contact = Kiv::store().getOrAddModel<KivDuo>(id);
    contact->changeProperty(&KivDuo::_viaMeIdentifier, viaMeIdentifierOf(record));
    // Has to precede linkUser, which fills in an identifier where there is none. A pending user id
    // is made from this same field, so the contact already has its identifier by then and the
    // pending id never gets the KIV_ID prefix.
    if (hasMember(record, "viaUserIdentifier")) contact->changeViaUserIdentifier(toText(record["viaUserIdentifier"]));
    const std::string userId = userIdOf(record);
    if (userId.empty()) return nullptr;

    linkUser(contact, userId);
    records::copyKeys(*contact, record, {{"isArchived", "_isArchived"}, {"state", "_contactState"}});
    contact->changeProperty(&KivDuo::_chat, Kiv::chatService().processChatData(member(record, "chat"), contact));
    for (const Json& game : asArray(member(record, "games"))) {
        Kiv::multiplayerGameService().addGame(game, contact, "DuoService.processDuoData");
    }
    // Comes last, so that the store announces the contact with its user, chat and games in place.
    return Kiv::store().updateModel(contact, dispatch);
}

// Expects a user id that is not empty, which processDuoData has checked. The user is processed
// from the id alone, so its name can be missing; a created user is then fetched.
void DuoService::linkUser(const Ptr<KivDuo>& contact, const std::string& userId) {
    const auto user = Kiv::userService().processUserData({{"userId", userId}});
    if (user->isKivUserCreated() && user->profile()->userName().empty()) fetchUserOnce(userId);
    if (contact->viaUserIdentifier().empty()) contact->changeViaUserIdentifier(identifiers::KIV_ID + userId);
    contact->changeUser(user);
}

// The answer may be a contact record that lacks the user name too. It is processed while the fetch still counts.
void DuoService::fetchUserOnce(const std::string& userId) {
    // The insertion fails for a user whose fetch is still running, which stops a contact in the
    // answer from starting another fetch of the same user without end.
    if (!usersBeingFetched.insert(userId).second) return;
    // Runs on success and on failure, so a failed fetch can be tried again when the next record
    // arrives.
    Kiv::userService().getUser(userId).onResult(this, [this, userId] { usersBeingFetched.erase(userId); });
}

DuoService::Duos DuoService::processDuos(const Json& answer, std::string_view key) {
    return Store::processMultipleModelsWithData(answer, key,
                                                [this](const Json& record) { return processDuoData(record); });
}

void DuoService::deleteDuo(const std::string& id) {
    // An id that is not stored is ignored, so a repeated deletion does no harm.
    if (const auto contact = Kiv::store().getModel<KivDuo>(id)) contact->remove();
}

// This and the three below hand out the store's own signals for KivDuo, so a listener also hears
// of changes that other services make to contacts.
Signal<Ptr<KivDuo>>& DuoService::addedContact() const {
    return Kiv::store().added<KivDuo>();
}

Signal<Ptr<KivDuo>>& DuoService::updatedContact() const {
    return Kiv::store().updated<KivDuo>();
}

Signal<Ptr<KivDuo>>& DuoService::removedContact() const {
    return Kiv::store().removed<KivDuo>();
}

Signal<Ptr<KivDuo>>& DuoService::changedContact() const {
    return Kiv::store().changed<KivDuo>();
}

}  // namespace kivsdk
