#pragma once

#include "kivsdk/services/models/KivProfile.h"

namespace kivsdk {

class KivMe;

// An unstored copy of the player's profile that records what is changed, for `AccountService::updateMeProfile`.
class KivEditableProfile : public KivProfile {
public:
    explicit KivEditableProfile(Ptr<KivMe> me = nullptr);

    // Starts again from the player's profile.
    void reset();
    // The new value of each changed field, by its server key.
    const Json& updateMap() const { return _editedData; }

    void setLocation(const std::string& value) { edit(_location, "location", value); }
    void setFirstName(const std::string& value) { edit(_firstName, "firstName", value); }
    void setLastName(const std::string& value) { edit(_lastName, "lastName", value); }
    void setBio(const std::string& value) { edit(_bio, "description", value); }
    void setBirthDate(const std::string& value) { edit(_birthDate, "birthdate", value); }
    void setGender(const std::string& value) { edit(_gender, "gender", value); }
    // Not recorded: Facebook is paired through the account service.
    void setFacebookID(const std::string& value) { _facebookID = value; }
    // A locked name is changed only when it is invalid. False when the name differs and is locked.
    bool setUserName(const std::string& name);

private:
    void edit(std::string& field, const char* key, const std::string& value);

    Ptr<KivMe> _me;
    Json _editedData = Json::object();
};

}  // namespace kivsdk
