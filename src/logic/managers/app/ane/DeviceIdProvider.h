/*
 * Answers the SDK's questions about device ids by passing each on to the single shared instance of
 * the native extension, keeping no state of its own.
 */
#pragma once

#include "kivsdk/anes/interfaces/IDeviceIdProvider.h"
#include "logic/Prelude.h"
#include "nativeExtensions/DeviceId.h"

namespace logic {

// The SDK's device-id port, over the device-id extension.
class DeviceIdProvider : public IDeviceIdProvider {
public:
    // There is nothing to wait for, so the future is complete from the start and callers can go on
    // at once.
    Future<> initialize() override { return Future<>::completed(); }
    std::string getID() override { return device().getID(""); }
    std::string getIDFV() override { return device().getIDFV(); }
    std::string getIDFA() override { return device().getIDFA(); }

private:
    static nativeExtensions::DeviceId& device() { return nativeExtensions::DeviceId::instance(); }
};

}  // namespace logic
