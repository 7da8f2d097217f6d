#include "kivsdk/services/models/KivProfile.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivDuo.h"
#include "kivsdk/services/models/KivMe.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

// The distinct values that the contacts of a user give, in their order.
std::vector<std::string> contactValues(const Ptr<KivUser>& user, const std::string& (KivDuo::*accessor)()) {
    std::vector<std::string> values;
    if (!user) return values;
    for (const auto& duo : user->duos()) {
        const std::string& value = std::invoke(accessor, duo);
        if (!value.empty() && !records::contains(values, value)) values.push_back(value);
    }
    return values;
}

}  // namespace

const ModelType KivProfile::MODEL_TYPE =
    ModelType::of<KivProfile>("KivProfile", {
                                                {"_user", &KivProfile::_user},
                                                {"_pictureURL", &KivProfile::_pictureURL},
                                                {"_location", &KivProfile::_location},
                                                {"_firstName", &KivProfile::_firstName},
                                                {"_lastName", &KivProfile::_lastName},
                                                {"_userName", &KivProfile::_userName},
                                                {"_facebookID", &KivProfile::_facebookID},
                                                {"_bio", &KivProfile::_bio},
                                                {"_birthDate", &KivProfile::_birthDate},
                                                {"_gender", &KivProfile::_gender},
                                                {"_lastConnection", &KivProfile::_lastConnection},
                                                {"_apps", &KivProfile::_apps},
                                            });

std::string KivProfile::facebookPictureURL(const std::string& facebookId) {
    return facebookId.empty() ? "" : settings().graphApi + "/" + text::percentEncode(facebookId) + "/picture/";
}

Ptr<KivUser> KivProfile::user() {
    if (_user.expired()) {
        Ptr<KivUser> found = Kiv::store().getModel<KivUser>(id());
        if (!found && Kiv::hasInstance() && Kiv::me() && Kiv::me()->id() == id()) found = Kiv::me();
        if (found) changeProperty(&KivProfile::_user, found);
    }
    return _user.lock();
}

std::string KivProfile::pictureURL() {
    return _pictureURL.empty() ? facebookPictureURL(facebookID()) : _pictureURL;
}

std::string KivProfile::facebookID() {
    if (!_facebookID.empty()) return _facebookID;
    const auto ids = contactValues(user(), &KivDuo::facebookID);
    return ids.empty() ? "" : ids.front();
}

std::vector<std::string> KivProfile::emails() {
    return contactValues(user(), &KivDuo::email);
}

std::vector<std::string> KivProfile::phoneNumbers() {
    return contactValues(user(), &KivDuo::phoneNumber);
}

bool KivProfile::hasEmail(const std::string& email) {
    return records::contains(emails(), email);
}

bool KivProfile::hasPhoneNumber(const std::string& number) {
    return records::contains(phoneNumbers(), number);
}

std::string KivProfile::displayName() {
    return _firstName.empty() || _lastName.empty() ? shortName() : _firstName + " " + _lastName;
}

std::string KivProfile::anonName() {
    if (_firstName.empty() || _lastName.empty()) return shortName();
    return _firstName + " " + text::substring(_lastName, 0, 1) + ".";
}

std::string KivProfile::shortName() {
    for (const auto& name : {_firstName, _lastName, _userName}) {
        if (!name.empty()) return name;
    }
    for (const auto& addresses : {emails(), phoneNumbers()}) {
        if (!addresses.empty()) return addresses.front();
    }
    return "?";
}

bool KivProfile::hasUsedApp(const std::string& appId) const {
    return std::ranges::count(_apps, appId, &KivApp::id) > 0;
}

double KivProfile::lastTimeHasUsedApp(const std::string& appId) const {
    double latest = -1;
    for (const auto& connection : asObject(_lastConnection).items()) {
        if (appId.empty() || connection.key() == appId) latest = std::fmax(latest, toNumber(connection.value()));
    }
    return latest;
}

}  // namespace kivsdk
