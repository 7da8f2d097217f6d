#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

class KivApp;
class KivUser;

// A user's public details, which all apps of the family share. A text that is not known is empty. The accessors
// that are not const may look the user up, and keep the link.
class KivProfile : public KivModel {
public:
    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    // The address of a Facebook user's picture; empty without an id.
    static std::string facebookPictureURL(const std::string& facebookId);

    // The user of the same id, or null.
    Ptr<KivUser> user();
    // The profile's own, else that of its Facebook id.
    std::string pictureURL();
    // The profile's own, else the first among the user's contacts.
    std::string facebookID();
    // Those through which the player reached the user, not those of the account.
    std::vector<std::string> emails();
    std::vector<std::string> phoneNumbers();
    bool hasEmail(const std::string& email);
    bool hasPhoneNumber(const std::string& number);

    const std::string& location() const { return _location; }
    const std::string& firstName() const { return _firstName; }
    const std::string& lastName() const { return _lastName; }
    const std::string& userName() const { return _userName; }
    const std::string& bio() const { return _bio; }
    const std::string& birthDate() const { return _birthDate; }
    const std::string& gender() const { return _gender; }

    // "Ann Lee", "Ann L." and "Ann"; whatever names the user when there are no names, and at worst "?".
    std::string displayName();
    std::string anonName();
    std::string shortName();

    std::vector<Ptr<KivApp>> apps() const { return _apps; }
    bool hasUsedApp(const std::string& appId) const;
    // The last connection to that app, or to any; -1 when there was none.
    double lastTimeHasUsedApp(const std::string& appId = {}) const;

    Weak<KivUser> _user;
    std::string _pictureURL;
    std::string _location;
    std::string _firstName;
    std::string _lastName;
    std::string _userName;
    std::string _facebookID;
    std::string _bio;
    std::string _birthDate;
    std::string _gender;
    Json _lastConnection;
    std::vector<Ptr<KivApp>> _apps;
};

}  // namespace kivsdk
