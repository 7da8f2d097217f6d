/*
 * Asks the extension about the connection and passes its change status on as a signal.
 */
#pragma once

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// The network-information extension.
class NetworkState : public ExtensionWrapper {
public:
    NetworkState() : ExtensionWrapper(extensionId::NETWORK_INFO) {}
    static NetworkState& instance() { return singleWrapper<NetworkState>(); }

    bool isConnected() const { return truthy(call("isConnected")); }
    bool isConnectedWithWifi() const { return truthy(call("isConnectedWithWifi")); }

    Signal<> networkChange;

private:
    // The signal carries no state, so listeners ask isConnected() for the new one. Without the
    // extension that answers false.
    void onStatus(const std::string& code, const std::string&) override {
        if (code == "networkChange") networkChange.dispatch();
    }
};

}  // namespace nativeExtensions
