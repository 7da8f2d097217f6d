#pragma once

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// The port that gives the device's ids. An id that the device lacks is empty.
class IDeviceIdProvider : public Object {
public:
    // Succeeds once the ids can be read.
    virtual Future<> initialize() = 0;
    virtual std::string getID() = 0;
    // The vendor id.
    virtual std::string getIDFV() = 0;
    // The advertising id.
    virtual std::string getIDFA() = 0;
};

}  // namespace kivsdk
