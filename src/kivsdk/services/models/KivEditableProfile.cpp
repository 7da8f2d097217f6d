#include "kivsdk/services/models/KivEditableProfile.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkFeedback.h"
#include "kivsdk/services/AccountService.h"

namespace kivsdk {

KivEditableProfile::KivEditableProfile(Ptr<KivMe> me) : _me(std::move(me)) {
    reset();
}

void KivEditableProfile::reset() {
    _editedData = Json::object();
    if (!_me) return;
    for (const auto field :
         {&KivProfile::_userName, &KivProfile::_firstName, &KivProfile::_lastName, &KivProfile::_birthDate,
          &KivProfile::_gender, &KivProfile::_location, &KivProfile::_bio}) {
        this->*field = *_me->profile().*field;
    }
}

bool KivEditableProfile::setUserName(const std::string& name) {
    if (!_me) return false;
    const std::string& current = _me->profile()->userName();
    if (current == name) return true;

    const bool unlocked = _me->account()->canEditUserName();
    if (unlocked || Kiv::accountService().validateUsername(current) != KivSdkFeedback::SUCCESS) {
        _userName = name;
        _editedData["username"] = name;
    }
    return unlocked;
}

void KivEditableProfile::edit(std::string& field, const char* key, const std::string& value) {
    if (field == value) return;
    field = value;
    _editedData[key] = value;
}

}  // namespace kivsdk
