#pragma once

#include <string>

#include "kivsdk/Prelude.h"

namespace kivsdk {

// The port that names the device's model.
class IDeviceUtil : public Object {
public:
    virtual std::string getDeviceModel() = 0;
};

}  // namespace kivsdk
