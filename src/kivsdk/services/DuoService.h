#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/models/KivDuo.h"
#include "kivsdk/services/models/KivUser.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// The player's one-to-one contacts, and the people whom the backend suggests as new ones.
class DuoService : public SingleService<DuoService> {
public:
    using Duos = std::vector<Ptr<KivDuo>>;
    using Users = std::vector<Ptr<KivUser>>;

    DuoService() : SingleService("ContactService is a singleton, use .instance") {}
    void init() override;

    // These two leave their change signals to the next release of the queue.
    Future<Duos> getDuos(bool includeChats = false, bool includeLastConnection = false);
    Future<Duos> getDuosFromIds(bool includeUserData, const std::vector<std::string>& ids);
    // The contact with the person of that identifier, or null.
    Future<Ptr<KivDuo>> createDuoFromId(const std::string& identifier, bool includeUserData = false);
    Future<Json> blockDuo(const Ptr<KivDuo>& contact) { return setBlocking(contact, true); }
    Future<Json> unblockDuo(const Ptr<KivDuo>& contact) { return setBlocking(contact, false); }
    Future<Json> reportUser(const Ptr<KivUser>& user, const std::string& reason);

    Duos getCachedDuos() const;
    // The contact with the SDK user of that id.
    Ptr<KivDuo> getCachedDuoById(const std::string& userId) const;
    Users getCachedDisplayedContactList() const;
    Users getBlockedContactList() const;

    Future<Users> fetchSuggestedContacts();
    Future<Json> ignoreSuggestedContact(const Ptr<KivUser>& user);
    Users suggestedContacts() const { return suggestions; }
    bool isUserSuggested(const Ptr<KivUser>& user) const;
    void removeSuggestedContact(const Ptr<KivUser>& user);
    // Client initialization brings the count without the list, so the two may differ.
    int suggestedContactsCount() const { return suggestionCount; }
    void setSuggestedContactsCount(int count);

    // Null for a record that names no contact, or nobody on its other side.
    Ptr<KivDuo> processDuoData(const Json& record, bool dispatch = false);
    // Processes the map of contact records under that key of an answer.
    Duos processDuos(const Json& answer, std::string_view key);
    void deleteDuo(const std::string& id);

    Signal<Ptr<KivDuo>>& addedContact() const;
    Signal<Ptr<KivDuo>>& updatedContact() const;
    Signal<Ptr<KivDuo>>& removedContact() const;
    Signal<Ptr<KivDuo>>& changedContact() const;

    Signal<int> updatedSuggestedContactsCount;
    Signal<Users> updatedSuggestedContacts;

private:
    Future<Json> setBlocking(const Ptr<KivDuo>& contact, bool blocking);
    Users processSuggestions(const Json& answer);
    void linkUser(const Ptr<KivDuo>& contact, const std::string& userId);
    void fetchUserOnce(const std::string& userId);

    int suggestionCount = 0;
    Users suggestions;
    std::set<std::string> usersBeingFetched;
};

}  // namespace kivsdk
