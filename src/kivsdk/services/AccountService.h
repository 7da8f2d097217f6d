#pragma once

#include "kivsdk/services/models/EmailVerificationToken.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/services/models/KivReminder.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class KivEditableProfile;
class TrackingService;

// Looks after the logged-in player's own data: the record, the saved game, the player file and the account's
// settings. With nobody logged in, an operation on the player fails without value.
class AccountService : public Object {
public:
    using Player = Future<Ptr<KivMe>>;
    using Reminders = std::vector<Ptr<KivReminder>>;

    explicit AccountService(TrackingService& tracking) : tracking(tracking) {}
    void init() override;

    // Reads the player's record again and, when asked, the custom data from the game server.
    Player getMe(bool getCustomData = false);
    // Saves the custom data on the game server, with the queued tracking events. A batched save that the network
    // lost is sent again before the next one.
    Player updateMe(Json customData);

    Reminders getCachedReminders() const { return getCachedRemindersOfType({}); }
    // All of them for an empty type.
    Reminders getCachedRemindersOfType(const std::string& type) const;
    void removeReminderLocaly(const Ptr<KivReminder>& reminder);

    // The player file, from which the SDK starts when the database is gone. Its token is sealed.
    void saveMeData(const KivMe& me);
    Ptr<KivMe> loadMeData();
    void purgeMeData();

    // Each answers null for a record without id.
    Ptr<KivMe> processMeData(const Json& record, bool dispatch = false);
    Ptr<KivAccount> processAccountData(const Json& record, bool dispatch = false);
    Ptr<KivReminder> processReminderData(const Json& record);
    // Processes the map of reminder records under the key "pendingReminders" of an answer.
    Reminders processReminders(const Json& answer);

    // Settings, pairing and validation; their bodies are in AccountServiceSettings.cpp.

    Player updatePrivacySettings(bool showLocation, bool showBirthdate, bool showGender, bool showLastName,
                                 bool appearInSearch);
    Player updatePushNotificationSettings(bool hasPushEnabled);
    Player updateMeProfile(const KivEditableProfile& profile);
    Future<std::string> checkPassword(const std::string& password);
    Future<Json> updatePassword(const std::string& password);

    // Unpairs `replace` afterwards, when one is given.
    Future<> pairEmail(const std::string& email, const std::string& replace = {});
    Future<> unpairEmail(const std::string& email);
    Future<> selectMainEmail(const std::string& email);
    Player pairFacebook();
    Future<> unpairFacebook();
    Future<> pairPhone(const std::string& number, bool reclaim = false);
    Future<> confirmPairingPhone(const std::string& number, const std::string& code);
    Future<> unpairPhone(const std::string& number);
    Future<EmailVerificationToken> getEmailValidationStatus(const std::string& emailToken);

    // These answer, succeed or fail with the codes of `KivSdkFeedback`; a check at the backend gives its answer.
    Future<> validatePhone(const std::string& number) const;
    Future<Json> validateEmail(const std::string& email, bool checkAvail = false) const;
    std::string validateUsername(const std::string& username, bool forMe = true) const;
    Future<Json> validateUsernameAndCheckAvailability(const std::string& username) const;

    Signal<Ptr<KivMe>>& addedMe() const;
    Signal<Ptr<KivMe>>& updatedMe() const;
    Signal<Ptr<KivMe>>& changedMe() const;
    Signal<Ptr<KivReminder>>& addedReminder() const;
    Signal<Ptr<KivReminder>>& updatedReminder() const;
    Signal<Ptr<KivReminder>>& removedReminder() const;
    Signal<Ptr<KivReminder>>& changedReminder() const;

    // The "notifSettings" of an account record, which are not stored.
    Signal<Json> processNotifSettings;
    // The e-mail addresses changed after the initialization.
    Signal<Ptr<KivAccount>> validatedEmail;

private:
    struct LostSave {
        std::string playerId;
        Json data;
    };

    Future<> resendLostSave(const Ptr<KivMe>& player);
    Player sendSave(const Ptr<KivMe>& player, Json save);
    Player sendBatchedSave(const Ptr<KivMe>& player, const Json& save, const Json& trackingBatch);
    void removeVerifiedReminders(const std::string& type, const std::vector<std::string>& verified);

    Player updateAccount(const Json& changes);
    Ptr<KivMe> changeMe(Json changes, bool dispatch);
    Player sendFacebookPairing();
    Future<> unpair(const Json& identity, bool dispatchPlayer);
    void syncReminders(const Json& answer);

    TrackingService& tracking;
    std::optional<LostSave> lostSave;
};

}  // namespace kivsdk
