/*
 * Holds the account of the logged-in player as plain fields with read accessors. MODEL_TYPE lists
 * the fields by name for the model base, and changePrivacySettings reaches some of them through
 * those same names. The defaults below stand until a record or a setting replaces them.
 */
#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

// The private account data of the logged-in player.
class KivAccount : public KivModel {
public:
    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    const std::string& authToken() const { return _authToken; }
    const std::string& locale() const { return _locale; }
    bool isNewAppUser() const { return _isNewAppUser; }
    bool canEditUserName() const { return _canEditUserName; }
    bool hasPushEnabled() const { return _hasPushEnabled; }
    bool appearInSearch() const { return _appearInSearch; }
    bool showBirthdate() const { return _showBirthdate; }
    bool showGender() const { return _showGender; }
    bool showLocation() const { return _showLocation; }
    bool showLastName() const { return _showLastName; }
    // The main address first.
    const std::vector<std::string>& emails() const { return _emails; }
    const std::vector<std::string>& phoneNumbers() const { return _phoneNumbers; }

    // Sets the flag that each key names. Any other key is logged and skipped.
    void changePrivacySettings(const Json& privacySettings);

    // Each field name from here on is also its key in the MODEL_TYPE table, so the two must be
    // renamed together.
    std::string _authToken;
    std::string _locale;
    bool _isNewAppUser = false;
    // The one flag that starts true: the name counts as editable until the account's data says
    // otherwise.
    bool _canEditUserName = true;
    // The email and notification flags down to _newVersionNotif have no accessor here, but
    // changePrivacySettings can set them.
    bool _contactRequestEmail = false;
    bool _contactRequestNotif = false;
    bool _newFriendEmail = false;
    bool _newFriendNotif = false;
    bool _newGroupMessageNotif = false;
    bool _newMessageNotif = false;
    bool _newVersionEmail = false;
    bool _newVersionNotif = false;
    // Not among the flags that changePrivacySettings accepts.
    bool _hasPushEnabled = false;
    // This and the show flags below start false, so they read as off until data arrives.
    bool _appearInSearch = false;
    bool _showBirthdate = false;
    bool _showGender = false;
    bool _showLocation = false;
    bool _showLastName = false;
    std::vector<std::string> _emails;
    std::vector<std::string> _phoneNumbers;
};

}  // namespace kivsdk
