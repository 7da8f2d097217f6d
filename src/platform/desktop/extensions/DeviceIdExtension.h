#pragma once

#include "platform/desktop/extensions/DesktopExtension.h"

namespace platform {

// Device ids that derive from a random secret in the data folder. A desktop has no advertising id.
class DeviceIdExtension : public DesktopExtension {
public:
    void init() override;

private:
    std::string identifier(const std::string& salt);

    std::string secret;
};

}  // namespace platform
