#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

class KivApp;

// An account that can be used on this device. It is held in the store, but never written to the database.
class KivPotentialAccount final : public KivModel {
public:
    static constexpr auto LOGIN_METHOD_FACEBOOK = "Facebook";
    static constexpr auto LOGIN_METHOD_PASSWORD = "Password";
    static constexpr auto LOGIN_METHOD_SSO = "SSO";

    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    std::vector<std::string> loginMethods() const { return _loginMethods; }
    std::vector<Ptr<KivApp>> apps() const { return _apps; }
    bool canLoginWithSSO() const;
    // The app that issued the single-sign-on token.
    const std::string& ssoAppId() const { return _authAppId; }
    const std::string& firstName() const { return _firstName; }
    const std::string& lastName() const { return _lastName; }
    const std::string& username() const { return _username; }
    const std::string& facebookId() const { return _facebookId; }
    const std::string& email() const { return _email; }
    double lastConnectionTime() const { return _lastConnectionTime; }
    std::string pictureURL() const;
    std::string displayName() const;
    std::string shortName() const;

    std::string _authToken;
    std::string _authAppId;
    std::string _username;
    std::string _firstName;
    std::string _lastName;
    std::string _pictureURL;
    std::string _facebookId;
    std::string _email;
    double _lastConnectionTime = 0;
    std::vector<Ptr<KivApp>> _apps;
    std::vector<std::string> _loginMethods;
};

}  // namespace kivsdk
