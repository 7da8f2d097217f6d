/*
 * Ties the account's fields to the names they are stored under, and applies a set of privacy flags
 * to them. The two parts meet in the names: a setting's key with an underscore in front must be a
 * name in the table. Renaming a field therefore means changing the table, the flag list and the
 * keys that callers send together.
 */
#include "kivsdk/services/models/KivAccount.h"

#include "kivsdk/utils/KivLogger.h"

namespace kivsdk {

// The token is the one field with sealed storage; the others use the default.
const ModelType KivAccount::MODEL_TYPE =
    ModelType::of<KivAccount>("KivAccount", {
                                                {"_authToken", &KivAccount::_authToken, ModelField::Storage::Sealed},
                                                {"_locale", &KivAccount::_locale},
                                                {"_isNewAppUser", &KivAccount::_isNewAppUser},
                                                {"_canEditUserName", &KivAccount::_canEditUserName},
                                                {"_contactRequestEmail", &KivAccount::_contactRequestEmail},
                                                {"_contactRequestNotif", &KivAccount::_contactRequestNotif},
                                                {"_newFriendEmail", &KivAccount::_newFriendEmail},
                                                {"_newFriendNotif", &KivAccount::_newFriendNotif},
                                                {"_newGroupMessageNotif", &KivAccount::_newGroupMessageNotif},
                                                {"_newMessageNotif", &KivAccount::_newMessageNotif},
                                                {"_newVersionEmail", &KivAccount::_newVersionEmail},
                                                {"_newVersionNotif", &KivAccount::_newVersionNotif},
                                                {"_hasPushEnabled", &KivAccount::_hasPushEnabled},
                                                {"_appearInSearch", &KivAccount::_appearInSearch},
                                                {"_showBirthdate", &KivAccount::_showBirthdate},
                                                {"_showGender", &KivAccount::_showGender},
                                                {"_showLocation", &KivAccount::_showLocation},
                                                {"_showLastName", &KivAccount::_showLastName},
                                                {"_emails", &KivAccount::_emails},
                                                {"_phoneNumbers", &KivAccount::_phoneNumbers},
                                            });

// Only the flags present in the object change, and the rest keep their values. Given showGender as
// 1 and emails as a list, _showGender becomes true, while emails is logged and left alone.
void KivAccount::changePrivacySettings(const Json& privacySettings) {
    // This list limits what a caller can reach, since the property name is built from the key.
    // Without it a key such as "authToken" would address _authToken. The booleans isNewAppUser,
    // canEditUserName and hasPushEnabled are left out, so they cannot be set this way.
    static const std::set<std::string> flags = {
        "contactRequestEmail", "contactRequestNotif", "newFriendEmail",  "newFriendNotif", "newGroupMessageNotif",
        "newMessageNotif",     "newVersionEmail",     "newVersionNotif", "appearInSearch", "showBirthdate",
        "showGender",          "showLocation",        "showLastName"};
    for (const auto& setting : asObject(privacySettings).items()) {
        if (flags.contains(setting.key())) {
            // The fields are booleans, so a value of another type is reduced to true or false
            // first.
            changeProperty("_" + setting.key(), truthy(setting.value()));
        } else {
            // An unknown key does not end the loop, so settings after it still apply.
            KivLogger::error("privacySettings", "no such flag", setting.key());
        }
    }
}

}  // namespace kivsdk
