#pragma once

#include "kivsdk/services/models/KivAccount.h"
#include "kivsdk/services/models/KivUser.h"

namespace kivsdk {

// The logged-in player. The custom data is the game's saved state; its key "meta" belongs to the server.
class KivMe : public KivUser {
public:
    using KivUser::KivUser;
    static const ModelType MODEL_TYPE;

    Ptr<KivAccount> account() const { return _account; }
    // Whether the account has no login identity.
    bool isAnonymous() const { return _isAnonymous; }

    std::set<std::string> doNotParse() const override;

    Ptr<KivAccount> _account;
    bool _isAnonymous = false;

protected:
    bool mergeCustomData(const Json& newData) override;
};

}  // namespace kivsdk
