/*
 * Answers the connection queries from the extension's shared instance and passes its change signal
 * on as the port's own.
 */
#pragma once

#include "kivsdk/anes/interfaces/INetworkInfo.h"
#include "logic/Prelude.h"
#include "nativeExtensions/NetworkState.h"

namespace logic {

// The SDK's network port, over the network-information extension.
class NetworkInfo : public INetworkInfo {
public:
    // Until this has run, no change reported by the extension reaches networkChange.
    void init() override {
        network().networkChange.add(this, [this] { networkChange.dispatch(); });
    }

    bool isConnected() override { return network().isConnected(); }
    bool isOnWifi() override { return network().isConnectedWithWifi(); }

private:
    static nativeExtensions::NetworkState& network() { return nativeExtensions::NetworkState::instance(); }
};

}  // namespace logic
