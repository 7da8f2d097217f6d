#pragma once

#include "kivsdk/services/models/KivUser.h"
#include "kivsdk/services/realtime/IRealTime.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// Fetches and searches the other players, and turns every user record into a model. The logged-in player is never
// among the cached users: their record goes to the account service.
class UserService : public Object, public IRealTime {
public:
    using Users = std::vector<Ptr<KivUser>>;
    using Texts = std::vector<std::string>;

    // The name under which the game server keeps the custom data of users.
    static constexpr auto CUSTOM_MODEL_FIELD = "user";

    void init() override;

    // The custom data comes from the game server.
    Future<Ptr<KivUser>> getUser(const std::string& userID, bool getCustomData = false);
    // With custom data, the player's own id is left out.
    Future<Users> getUsers(Texts userIds, bool getCustomData = false);
    Future<Ptr<KivUser>> updateUser(const Ptr<KivUser>& user, const Json& customData);

    Future<Users> findUsersByUserNames(const Texts& usernames);
    // These three fail with "INVALID_INPUT" whenever no contact comes back, whatever the reason.
    Future<Users> findUsersByFacebookIds(const Texts& facebookIds);
    Future<Users> findUsersByEmails(const Texts& emails);
    Future<Users> findUsersByPhoneNumbers(const Texts& phoneNumbers);
    // The first user found, or null.
    Future<Ptr<KivUser>> searchUserByUserName(const std::string& username);
    Future<Ptr<KivUser>> searchUserByFacebookID(const std::string& facebookId);
    Future<Ptr<KivUser>> searchUserByEmail(const std::string& email);
    Future<Ptr<KivUser>> searchUserByPhoneNumber(const std::string& phoneNumber);

    Future<Ptr<KivUser>> allocateAccount(const std::string& facebookID);
    Future<Ptr<KivUser>> setContactFlags(const Ptr<KivUser>& user, const Texts& flags);

    Users getCachedUsers() const;
    Ptr<KivUser> getCachedUserById(const std::string& id) const;
    Ptr<KivUser> getCachedUserByUserName(const std::string& userName) const;
    Ptr<KivUser> getCachedUserByEmail(const std::string& email) const;
    Ptr<KivUser> getCachedUserByPhoneNumber(const std::string& phoneNumber) const;
    // An unstored sample with the player's profile, for measuring list rows.
    Ptr<KivUser> typicalUser() const;

    // Each answers null for a record without id.
    Ptr<KivUser> processUserData(const Json& record, bool dispatch = false);
    Ptr<KivProfile> processProfileData(const Json& record);
    // Processes the map of user records under that key of an answer.
    Users processUsers(const Json& answer, std::string_view key);

    Signal<Ptr<KivUser>>& addedUser() const;
    Signal<Ptr<KivUser>>& updatedUser() const;
    Signal<Ptr<KivUser>>& removedUser() const;
    Signal<Ptr<KivUser>>& changedUser() const;

private:
    Future<Users> findUsersByIdentifiers(const char* prefix, Texts values);
    Users processSearchAnswer(const Json& answer);
};

}  // namespace kivsdk
