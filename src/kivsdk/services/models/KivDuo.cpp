#include "kivsdk/services/models/KivDuo.h"

#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/Identifiers.h"
#include "kivsdk/services/models/KivUser.h"

namespace kivsdk {

const ModelType KivDuo::MODEL_TYPE =
    ModelType::of<KivDuo, KivConnection>("KivDuo", {
                                                       {"_contactState", &KivDuo::_contactState},
                                                       {"_viaMeIdentifier", &KivDuo::_viaMeIdentifier},
                                                       {"_viaUserIdentifier", &KivDuo::_viaUserIdentifier},
                                                       {"_user", &KivDuo::_user},
                                                       {"_email", &KivDuo::_email},
                                                       {"_emailChecked", &KivDuo::_emailChecked},
                                                       {"_phoneNumber", &KivDuo::_phoneNumber},
                                                       {"_phoneNumberChecked", &KivDuo::_phoneNumberChecked},
                                                       {"_facebookId", &KivDuo::_facebookId},
                                                       {"_facebookIdChecked", &KivDuo::_facebookIdChecked},
                                                   });

const std::string& KivDuo::email() {
    return derive(_email, _emailChecked, identifiers::EMAIL);
}

const std::string& KivDuo::phoneNumber() {
    return derive(_phoneNumber, _phoneNumberChecked, identifiers::PHONE_NUMBER);
}

const std::string& KivDuo::facebookID() {
    return derive(_facebookId, _facebookIdChecked, identifiers::FACEBOOK_ID);
}

const std::string& KivDuo::derive(std::string& value, bool& checked, std::string_view prefix) {
    if (!std::exchange(checked, true)) value = identifiers::valueOf(_viaUserIdentifier, prefix).value_or(value);
    return value;
}

void KivDuo::changeViaUserIdentifier(const std::string& identifier) {
    if (changeProperty(&KivDuo::_viaUserIdentifier, identifier)) {
        _emailChecked = _phoneNumberChecked = _facebookIdChecked = false;
    }
}

void KivDuo::changeUser(const Ptr<KivUser>& user) {
    if (user != _user) leaveUser();
    changeProperty(&KivDuo::_user, user);
    if (user->changeIterableProperty(&KivUser::_duos, std::vector{shared(this)})) Store::instance().updateModel(user);
}

void KivDuo::leaveUser() {
    if (!_user) return;
    auto others = _user->duos();
    if (std::erase(others, shared(this)) == 0) return;
    _user->changeIterableProperty(&KivUser::_duos, others, true);
    Store::instance().updateModel(_user);
}

Ptr<KivModel> KivDuo::remove() {
    leaveUser();
    return KivConnection::remove();
}

}  // namespace kivsdk
