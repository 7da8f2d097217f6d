/*
 * Keeps the player's own record in step between the server, the store and the device. Records
 * enter through `processMeData`, which fills in the account and the profile, saves the player's
 * file, shares the credentials and updates the store; `loadMeData` feeds the saved file through
 * the same path. `updateMe` first resends a save that was lost to the network, held in `lostSave`,
 * and then sends the new one, alone or in a batch with tracking data. Reminders are store models
 * keyed by their content, and go when that content turns up among the verified e-mail addresses.
 */
#include "kivsdk/services/AccountService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/ISingleSignOn.h"
#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/TrackingService.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"
#include "platform/core/Host.h"
#include "platform/core/KeyStore.h"

namespace kivsdk {

namespace {

constexpr auto PLAYER_FILE = KivSdkStorageConstants::ME_BASE_DATA_KEY;
// Names the save inside the batch, and is also the key under which `takeBatchAnswer` finds its
// answer.
constexpr auto SET_MODELS = "/models/set";

// The failures after which `sendBatchedSave` keeps a save and `resendLostSave` does not give one
// up.
bool isNetworkFailure(const Error& error) {
    return error == KivSdkErrors::NOT_CONNECTED || error == KivSdkErrors::IO_ERROR;
}

// Lets the family's other apps on this device log in as the player.
void shareCredentials(const KivMe& me) {
    const auto singleSignOn = Kiv::anes().singleSignOn();
    if (!singleSignOn) return;
    try {
        singleSignOn->setLoginCredentials(stringify({{"userId", me.id()},
                                                     {"authToken", me.account()->authToken()},
                                                     {"authAppId", Kiv::appId()},
                                                     {"lastConnectionTime", loop().clock().wallTime()}}));
    } catch (const std::runtime_error&) {
        // The error goes no further than the log, so `processMeData` carries on and still updates
        // the store.
        KivLogger::error("error attempting to save login credentials");
    }
}

// Walks down the answer by the save's path, "update", the custom model field and the player's id.
// If no object is found there, the save fails with `SERVER_ERROR`, even though the batch call
// itself succeeded.
Either<Ptr<KivMe>> takeBatchAnswer(const Ptr<KivMe>& player, const Json& answer) {
    const Json& users = member(member(member(answer, SET_MODELS), "update"), UserService::CUSTOM_MODEL_FIELD);
    const Json& entry = member(users, player->id());
    if (!entry.is_object()) return Either<Ptr<KivMe>>::Left(KivSdkErrors::SERVER_ERROR);
    player->mergeCustomEntry(entry);
    return Either<Ptr<KivMe>>::Right(Kiv::store().updateModel(player, true));
}

}  // namespace

void AccountService::init() {
    validatedEmail.add(this, [this](const Ptr<KivAccount>& account) {
        removeVerifiedReminders(KivReminder::TYPE_EMAIL, account->emails());
    });
    // A kept save belongs to the player who is leaving and must not reach the next session.
    LoginService::instance().loggingOut.add(this, [this] { lostSave.reset(); });
}

AccountService::Player AccountService::getMe(bool getCustomData) {
    const auto me = Kiv::me();
    if (!me) {
        KivLogger::error("cannot get me without being logged in");
        return Player::failed();
    }
    Future<> fetched = KivSDKRequest::call({"/user/{}/get", {me->id()}}).map(this, [this](const Json& record) {
        processMeData(record);
    });
    if (getCustomData) {
        // The custom data is requested right away, without waiting for the player's record, and
        // the two results are then joined.
        fetched = fetched.join(Kiv::store().getCustomModels<KivMe>({me->id()}, UserService::CUSTOM_MODEL_FIELD, false));
    }
    return fetched.map(this, [me] {
        // Signals that were queued while the record was processed, such as `validatedEmail`, are
        // let out only now that the data is in place.
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return me;
    });
}

AccountService::Player AccountService::updateMe(Json customData) {
    const auto player = Kiv::me();
    if (!player) return Player::failed();
    // Shared, or each copy of the callback would copy the saved game.
    const auto save = std::make_shared<Json>(std::move(customData));
    // The lost save goes first, so that the newer data lands on top of it and not the other way
    // round. Moving out of `save` empties the shared value, so this callback can do its work only
    // once.
    return resendLostSave(player).chain(this, [this, player, save] { return sendSave(player, std::move(*save)); });
}

Future<> AccountService::resendLostSave(const Ptr<KivMe>& player) {
    // A save kept for one player is never sent for another.
    if (lostSave && lostSave->playerId != player->id()) lostSave.reset();
    if (!lostSave) return Future<>::completed();

    // Data that the server has refused would be refused again, and so block every later save.
    return Kiv::userService()
        .updateUser(player, lostSave->data)
        .onSuccess(this, [this] { lostSave.reset(); })
        .onError(this, [this](const Error& error) {
            // After a network failure or a time-out the save stays for the next `updateMe`; any
            // other error drops it.
            if (!isNetworkFailure(error) && error != KivSdkErrors::REQUEST_TIMEOUT) lostSave.reset();
        });
}

AccountService::Player AccountService::sendSave(const Ptr<KivMe>& player, Json save) {
    // Created before anything is sent, because the tracking batch is given the future of this very
    // save. `bind` connects it to the real call below.
    const TriggerFuture<Ptr<KivMe>> result;
    const Json trackingBatch = tracking.batchParams(result);
    // The player's current "meta", when truthy, replaces one that the caller put in the data.
    if (const Json& meta = player->getData("meta"); truthy(meta)) save["meta"] = meta;

    // Without tracking data there is nothing to batch, and the save goes alone through the user
    // service.
    if (!trackingBatch.is_null()) return result.bind(sendBatchedSave(player, save, trackingBatch));
    return result.bind(Kiv::userService().updateUser(player, save).map(this, [player] { return player; }));
}

AccountService::Player AccountService::sendBatchedSave(const Ptr<KivMe>& player, const Json& save,
                                                       const Json& trackingBatch) {
    const Json batch = {{TrackingService::BATCH_PATH, trackingBatch},
                        {SET_MODELS, Store::customModelUpdate(*player, save, UserService::CUSTOM_MODEL_FIELD)}};
    const auto keepIfLost = [this, player, save](const Error& error) {
        // The failure may arrive after a logout or a change of player. Without the comparison it
        // would bring back a save that the logout has already cleared. A newly lost save takes the
        // place of an older one.
        if (isNetworkFailure(error) && Kiv::me() == player) lostSave = LostSave{player->id(), save};
    };
    return KivServerRequest::call("/batching/saveAndTrack/batch", {{"batch", batch}})
        .onError(this, keepIfLost)
        .refine(this, [player](const Json& answer) { return takeBatchAnswer(player, answer); });
}

// An empty type selects the reminders of every type.
AccountService::Reminders AccountService::getCachedRemindersOfType(const std::string& type) const {
    return records::where(Kiv::store().getModelsOfType<KivReminder>(),
                          [&](const KivReminder& reminder) { return type.empty() || reminder.type() == type; });
}

void AccountService::removeReminderLocaly(const Ptr<KivReminder>& reminder) {
    Kiv::store().removeModel(reminder);
}

void AccountService::removeVerifiedReminders(const std::string& type, const std::vector<std::string>& verified) {
    // The loop runs over a filtered list of its own, so reminders can be removed from the store
    // along the way.
    for (const auto& reminder : getCachedRemindersOfType(type)) {
        if (records::contains(verified, reminder->content())) removeReminderLocaly(reminder);
    }
}

void AccountService::saveMeData(const KivMe& me) {
    KivProfile& profile = *me.profile();
    const KivAccount& account = *me.account();
    // The keys are those of a server record, so that `loadMeData` can pass the file to
    // `processMeData`. Only the token is sealed, and custom data is not written here.
    const Json player = {{"userId", me.id()},
                         {"username", profile.userName()},
                         {"facebookId", profile.facebookID()},
                         {"pictureUrl", profile.pictureURL()},
                         {"firstName", profile.firstName()},
                         {"lastName", profile.lastName()},
                         {"phoneNumbers", account.phoneNumbers()},
                         {"emails", account.emails()},
                         {"authToken", host().keyStore().seal(account.authToken())}};
    // `storeObject` answers with an error, so a truthy result is the failure.
    if (Kiv::storage().storeObject(PLAYER_FILE, player)) KivLogger::error("failed to save base me data");
}

Ptr<KivMe> AccountService::loadMeData() {
    Json player = Kiv::storage().loadObject(PLAYER_FILE);
    if (!player.is_object()) return nullptr;
    const auto token = host().keyStore().unseal(toText(member(player, "authToken")));
    // If the token cannot be unsealed, the whole file counts as absent, and no player is built
    // without one.
    if (!token) return nullptr;
    // From here the record looks like one from the server, with the plain token that
    // `processAccountData` expects.
    player["authToken"] = *token;
    return processMeData(player);
}

void AccountService::purgeMeData() {
    if (const auto error = Kiv::storage().remove(PLAYER_FILE)) {
        KivLogger::error("failed to remove base me data", error.message());
    }
}

Ptr<KivMe> AccountService::processMeData(const Json& record, bool dispatch) {
    const std::string id = records::idOf(record, "userId");
    if (id.empty()) return nullptr;

    const auto me = Kiv::store().getOrAddModel<KivMe>(id);
    // `saveMeData` and `shareCredentials` read through the account and the profile, so both are
    // set before those calls. The id checked above is the same one that `processAccountData` looks
    // for, so it does not return null here.
    me->changeProperty(&KivMe::_account, processAccountData(record));
    me->changeProperty(&KivMe::_profile, Kiv::userService().processProfileData(record));
    // A record without "data", such as the one from the player's file, leaves the custom data as
    // it was.
    if (hasMember(record, "data")) me->changeDynamicProperty("_data", record["data"]);
    records::copyKeys(*me, record, {{"isAnonymous", "_isAnonymous"}});

    // The file is written only when the model is not idle, while the credentials are shared on
    // every pass, which also renews their `lastConnectionTime`.
    if (me->state() != KivModel::State::Idle) saveMeData(*me);
    shareCredentials(*me);
    return Kiv::store().updateModel(me, dispatch);
}

Ptr<KivAccount> AccountService::processAccountData(const Json& record, bool dispatch) {
    const std::string id = records::idOf(record, "userId");
    if (id.empty()) return nullptr;

    const auto account = Kiv::store().getOrAddModel<KivAccount>(id);
    // Answers whether the record had the list and it differed. A missing key stops at the first
    // test, so a partial record does not empty a list.
    const auto changeList = [&](std::string_view key, std::vector<std::string> KivAccount::*list) {
        return hasMember(record, key) &&
               account->changeIterableProperty(list, records::textsOf(member(record, key)), true);
    };
    // Only a token that has changed is passed on to the app's record.
    if (hasMember(record, "authToken") && account->changeProperty("_authToken", record["authToken"])) {
        Kiv::appService().processAppData({{"id", Kiv::appId()}, {"authToken", account->authToken()}});
    }
    // `changeList` has to stand first, so that the addresses are stored even before initialization
    // is complete. Only the signal is left out then, so addresses loaded at the start are not
    // announced as newly validated.
    if (changeList("emails", &KivAccount::_emails) && Kiv::initialize().isComplete()) {
        Kiv::signalQueue().queueSignalWithValue(validatedEmail, account);
    }
    changeList("phoneNumbers", &KivAccount::_phoneNumbers);
    records::copyKeys(*account, record,
                      {
                          {"canEditUsername", "_canEditUserName"},
                          {"isNewAppUser", "_isNewAppUser"},
                          {"locale", "_locale"},
                          {"hasPushEnabled", "_hasPushEnabled"},
                      });
    // The settings are not stored on the account; whoever listens to this signal receives them.
    if (hasMember(record, "notifSettings")) processNotifSettings.dispatch(record["notifSettings"]);
    account->changePrivacySettings(member(record, "privacySettings"));
    return Kiv::store().updateModel(account, dispatch);
}

Ptr<KivReminder> AccountService::processReminderData(const Json& record) {
    const std::string content = toText(member(record, "content"));
    if (content.empty()) return nullptr;

    // The content is the model's key, so a second record with the same content updates the
    // existing reminder and adds no new one.
    const auto reminder = Kiv::store().getOrAddModel<KivReminder>(content);
    records::copyKeys(*reminder, record,
                      {
                          {"content", "_content"},
                          {"type", "_type"},
                          {"deadline", "_deadline"},
                          {"error", "_error"},
                      });
    return Kiv::store().updateModel(reminder);
}

// Handles each record under "pendingReminders" by itself; `processReminderData` gives null for one
// without content.
AccountService::Reminders AccountService::processReminders(const Json& answer) {
    return Store::processMultipleModelsWithData(answer, "pendingReminders",
                                                [this](const Json& record) { return processReminderData(record); });
}

// This and the accessors below hand out the store's own signals, so listeners also hear of changes
// that do not come through this service.
Signal<Ptr<KivMe>>& AccountService::addedMe() const {
    return Kiv::store().added<KivMe>();
}

Signal<Ptr<KivMe>>& AccountService::updatedMe() const {
    return Kiv::store().updated<KivMe>();
}

Signal<Ptr<KivMe>>& AccountService::changedMe() const {
    return Kiv::store().changed<KivMe>();
}

Signal<Ptr<KivReminder>>& AccountService::addedReminder() const {
    return Kiv::store().added<KivReminder>();
}

Signal<Ptr<KivReminder>>& AccountService::updatedReminder() const {
    return Kiv::store().updated<KivReminder>();
}

Signal<Ptr<KivReminder>>& AccountService::removedReminder() const {
    return Kiv::store().removed<KivReminder>();
}

Signal<Ptr<KivReminder>>& AccountService::changedReminder() const {
    return Kiv::store().changed<KivReminder>();
}

}  // namespace kivsdk
