#include "kivsdk/services/UserService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/Identifiers.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

constexpr auto SEARCH = "/user/search";

bool isMe(const std::string& userId) {
    const auto me = Kiv::me();
    return me && me->id() == userId;
}

// Starts the fetch of the custom data beside that of the records, and announces both once both have arrived.
template <class T>
Future<T> withCustomData(bool wanted, const UserService::Texts& ids, const std::function<Future<T>()>& fetchRecords) {
    Future<> customData = Future<>::completed();
    if (wanted) customData = Kiv::store().getCustomModels<KivUser>(ids, UserService::CUSTOM_MODEL_FIELD, false);
    // The value is kept apart: a step that held its own future would keep both alive while the answer is out.
    const auto users = std::make_shared<T>();
    const auto records = fetchRecords().onSuccess(unowned, [users](const T& fetched) { *users = fetched; });
    return customData.join(records).map(unowned, [users] {
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return *users;
    });
}

Either<Json> requireContacts(const Either<Json>& search) {
    const bool found = KivUtils::hasKeys(member(search.getRight(), "contact"));
    return found ? search : Either<Json>::Left(KivSdkErrors::INVALID_INPUT);
}

Ptr<KivUser> firstWithProfile(const UserService::Users& users, const std::function<bool(KivProfile&)>& test) {
    return records::firstOf(
        records::where(users, [&](const KivUser& user) { return user.profile() && test(*user.profile()); }));
}

}  // namespace

void UserService::init() {
    Kiv::realTime().registerProcessor("user", {this, &UserService::processUserData});
}

Future<Ptr<KivUser>> UserService::getUser(const std::string& userID, bool getCustomData) {
    if (text::contains(userID, identifiers::PENDING)) return Future<Ptr<KivUser>>::failed("Temp User");
    if (isMe(userID)) {
        return Kiv::accountService().getMe(getCustomData).map([](const Ptr<KivMe>& me) { return Ptr<KivUser>(me); });
    }
    return withCustomData<Ptr<KivUser>>(getCustomData, {userID}, [&] {
        return KivSDKRequest::call({"/user/{}/get", {userID}}).map(this, [this](const Json& record) {
            return processUserData(record);
        });
    });
}

Future<UserService::Users> UserService::getUsers(Texts userIds, bool getCustomData) {
    if (getCustomData && std::erase_if(userIds, isMe) > 0) {
        KivLogger::warn("userService.getUsers", "cannot acquire custom data for Kiv.me.id", "use accountService.getMe");
    }
    return withCustomData<Users>(getCustomData, userIds, [&] {
        return KivSDKRequest::call("/user/get", {{"userIds", userIds}}).map(this, [this](const Json& answer) {
            return processUsers(answer, "users");
        });
    });
}

Future<Ptr<KivUser>> UserService::updateUser(const Ptr<KivUser>& user, const Json& customData) {
    return Kiv::store().setCustomModel(user, customData, CUSTOM_MODEL_FIELD);
}

Future<UserService::Users> UserService::findUsersByUserNames(const Texts& usernames) {
    return KivSDKRequest::call(SEARCH, {{"usernames", usernames}}).map(this, &UserService::processSearchAnswer);
}

Future<UserService::Users> UserService::findUsersByFacebookIds(const Texts& facebookIds) {
    return findUsersByIdentifiers(identifiers::FACEBOOK_ID, facebookIds);
}

Future<UserService::Users> UserService::findUsersByEmails(const Texts& emails) {
    return findUsersByIdentifiers(identifiers::EMAIL, emails);
}

Future<UserService::Users> UserService::findUsersByPhoneNumbers(const Texts& phoneNumbers) {
    return findUsersByIdentifiers(identifiers::PHONE_NUMBER, phoneNumbers);
}

Future<UserService::Users> UserService::findUsersByIdentifiers(const char* prefix, Texts values) {
    for (auto& value : values) value.insert(0, prefix);
    return KivSDKRequest::call(SEARCH, {{"identifiers", values}})
        .mapResult(requireContacts)
        .map(this, &UserService::processSearchAnswer);
}

UserService::Users UserService::processSearchAnswer(const Json& answer) {
    auto users = processUsers(answer, "user");
    Kiv::duoService().processDuos(answer, "contact");
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return users;
}

Future<Ptr<KivUser>> UserService::searchUserByUserName(const std::string& username) {
    return findUsersByUserNames({username}).map(records::firstOf<KivUser>);
}

Future<Ptr<KivUser>> UserService::searchUserByFacebookID(const std::string& facebookId) {
    return findUsersByFacebookIds({facebookId}).map(records::firstOf<KivUser>);
}

Future<Ptr<KivUser>> UserService::searchUserByEmail(const std::string& email) {
    return findUsersByEmails({email}).map(records::firstOf<KivUser>);
}

Future<Ptr<KivUser>> UserService::searchUserByPhoneNumber(const std::string& phoneNumber) {
    return findUsersByPhoneNumbers({phoneNumber}).map(records::firstOf<KivUser>);
}

Future<Ptr<KivUser>> UserService::allocateAccount(const std::string& facebookID) {
    return KivSDKRequest::call("/user/account/allocate", {{"facebookId", facebookID}})
        .map(this, [this](const Json& answer) { return processUserData(member(answer, "user"), true); });
}

Future<Ptr<KivUser>> UserService::setContactFlags(const Ptr<KivUser>& user, const Texts& flags) {
    return KivSDKRequest::call({"/contact/id/{}/update", {user->id()}}, {{"flags", flags}})
        .map(this, [this](const Json& record) { return processUserData(record); });
}

UserService::Users UserService::getCachedUsers() const {
    return Kiv::store().getModelsOfType<KivUser>();
}

Ptr<KivUser> UserService::getCachedUserById(const std::string& id) const {
    return Kiv::store().getModel<KivUser>(id);
}

Ptr<KivUser> UserService::getCachedUserByUserName(const std::string& userName) const {
    if (userName.empty()) return nullptr;
    return firstWithProfile(getCachedUsers(), [&](KivProfile& profile) { return profile.userName() == userName; });
}

Ptr<KivUser> UserService::getCachedUserByEmail(const std::string& email) const {
    return firstWithProfile(getCachedUsers(), [&](KivProfile& profile) { return profile.hasEmail(email); });
}

Ptr<KivUser> UserService::getCachedUserByPhoneNumber(const std::string& phoneNumber) const {
    return firstWithProfile(getCachedUsers(), [&](KivProfile& profile) { return profile.hasPhoneNumber(phoneNumber); });
}

Ptr<KivUser> UserService::typicalUser() const {
    const auto user = make<KivUser>("typicalUser");
    if (const auto me = Kiv::me()) user->_profile = me->profile();
    return user;
}

Ptr<KivUser> UserService::processUserData(const Json& record, bool dispatch) {
    const std::string id = records::idOf(record, "userId");
    if (id.empty()) return nullptr;
    if (isMe(id)) return Kiv::accountService().processMeData(record, dispatch);

    const auto user = Kiv::store().getOrAddModel<KivUser>(id);
    user->changeProperty(&KivUser::_profile, processProfileData(record));
    records::copyKeys(*user, record, {{"isDeleted", "deleted"}});
    if (truthy(member(record, "contactId"))) {
        // The contact puts itself among those of the user whom its record names.
        Json contact = record;
        contact["userId"] = id;
        Kiv::duoService().processDuoData(contact);
    }
    if (hasMember(record, "data")) user->changeDynamicProperty("_data", record["data"]);
    return Kiv::store().updateModel(user, dispatch);
}

Ptr<KivProfile> UserService::processProfileData(const Json& record) {
    const std::string id = records::idOf(record, "userId");
    if (id.empty()) return nullptr;

    const auto profile = Kiv::store().getOrAddModel<KivProfile>(id);
    records::copyKeys(*profile, record,
                      {
                          {"username", "_userName"},
                          {"facebookId", "_facebookID"},
                          {"pictureUrl", "_pictureURL"},
                          {"firstName", "_firstName"},
                          {"lastName", "_lastName"},
                          {"gender", "_gender"},
                          {"birthdate", "_birthDate"},
                          {"bio", "_bio"},
                          {"description", "_bio"},
                          {"location", "_location"},
                          {"lastConnection", "_lastConnection"},
                      });
    if (hasMember(record, "appIds")) {
        profile->changeIterableProperty(&KivProfile::_apps, Kiv::appService().processAppIds(record["appIds"]));
    }
    return Kiv::store().updateModel(profile);
}

UserService::Users UserService::processUsers(const Json& answer, std::string_view key) {
    return Store::processMultipleModelsWithData(answer, key,
                                                [this](const Json& record) { return processUserData(record); });
}

Signal<Ptr<KivUser>>& UserService::addedUser() const {
    return Kiv::store().added<KivUser>();
}

Signal<Ptr<KivUser>>& UserService::updatedUser() const {
    return Kiv::store().updated<KivUser>();
}

Signal<Ptr<KivUser>>& UserService::removedUser() const {
    return Kiv::store().removed<KivUser>();
}

Signal<Ptr<KivUser>>& UserService::changedUser() const {
    return Kiv::store().changed<KivUser>();
}

}  // namespace kivsdk
