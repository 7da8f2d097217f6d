#include "kivsdk/services/models/KivPotentialAccount.h"

#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivProfile.h"

namespace kivsdk {

const ModelType KivPotentialAccount::MODEL_TYPE = ModelType::of<KivPotentialAccount>(
    "KivPotentialAccount", {
                               {"_authToken", &KivPotentialAccount::_authToken, ModelField::Storage::Sealed},
                               {"_authAppId", &KivPotentialAccount::_authAppId},
                               {"_username", &KivPotentialAccount::_username},
                               {"_firstName", &KivPotentialAccount::_firstName},
                               {"_lastName", &KivPotentialAccount::_lastName},
                               {"_pictureURL", &KivPotentialAccount::_pictureURL},
                               {"_facebookId", &KivPotentialAccount::_facebookId},
                               {"_email", &KivPotentialAccount::_email},
                               {"_lastConnectionTime", &KivPotentialAccount::_lastConnectionTime},
                               {"_apps", &KivPotentialAccount::_apps},
                               {"_loginMethods", &KivPotentialAccount::_loginMethods},
                           });

bool KivPotentialAccount::canLoginWithSSO() const {
    return !_authToken.empty() && !_authAppId.empty();
}

std::string KivPotentialAccount::pictureURL() const {
    return _pictureURL.empty() ? KivProfile::facebookPictureURL(_facebookId) : _pictureURL;
}

std::string KivPotentialAccount::displayName() const {
    return _firstName.empty() || _lastName.empty() ? shortName() : _firstName + " " + _lastName;
}

std::string KivPotentialAccount::shortName() const {
    for (const auto& name : {_firstName, _lastName, _username}) {
        if (!name.empty()) return name;
    }
    return "?";
}

}  // namespace kivsdk
