#pragma once

#include <string>

#include "kivsdk/Prelude.h"
#include "platform/core/Callback.h"

namespace kivsdk {

// The port to the credentials that the family's apps share on one device, as a JSON text.
class ISingleSignOn : public Object {
public:
    virtual void setLoginCredentials(const std::string& json) = 0;
    // The text is empty when none are stored.
    virtual void getLoginCredentials(Callback<std::string> callback) = 0;
    virtual void removeLoginCredentials() = 0;
    virtual bool isSupported() = 0;
};

}  // namespace kivsdk
