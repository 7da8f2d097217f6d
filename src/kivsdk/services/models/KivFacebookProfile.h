#pragma once

#include "kivsdk/services/models/KivProfile.h"

namespace kivsdk {

// A person whom the player knows through Facebook. The id is the Facebook id.
class KivFacebookProfile : public KivProfile {
public:
    explicit KivFacebookProfile(std::string facebookId);
    static const ModelType MODEL_TYPE;

    // When it was last fetched, in milliseconds since 1970; -1 for never.
    double updateTime() const { return _updateTime; }
    // Whether the person uses the app.
    bool installed() const { return _installed; }

    double _updateTime = -1;
    bool _installed = false;
};

}  // namespace kivsdk
