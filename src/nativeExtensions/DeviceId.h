#pragma once

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// The device-id extension. An identifier that the device does not have is empty.
class DeviceId : public ExtensionWrapper {
public:
    DeviceId() : ExtensionWrapper(extensionId::DEVICE_ID) {}
    static DeviceId& instance() { return singleWrapper<DeviceId>(); }

    // Each salt gives another identifier for the same device.
    std::string getID(const std::string& salt) const { return toText(call("getID", salt)); }
    // The advertising identifier.
    std::string getIDFA() const { return toText(call("getIDFA")); }
    // The vendor identifier.
    std::string getIDFV() const { return toText(call("getIDFV")); }
};

}  // namespace nativeExtensions
