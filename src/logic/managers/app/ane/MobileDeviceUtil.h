#pragma once

#include "kivsdk/anes/interfaces/IDeviceUtil.h"
#include "logic/Prelude.h"
#include "nativeExtensions/DeviceCapabilities.h"

namespace logic {

// The SDK's device-model port, over the capabilities extension.
class MobileDeviceUtil : public IDeviceUtil {
public:
    // The SDK writes the model straight after the manufacturer, hence the blank.
    std::string getDeviceModel() override {
        return " " + nativeExtensions::DeviceCapabilities::instance().getDeviceModel();
    }
};

}  // namespace logic
