#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Signal.h"

namespace kivsdk {

// The port that tells whether the device has a network.
class INetworkInfo : public Object {
public:
    virtual bool isConnected() = 0;
    virtual bool isOnWifi() = 0;

    Signal<> networkChange;
};

}  // namespace kivsdk
