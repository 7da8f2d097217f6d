#pragma once

#include "platform/desktop/extensions/DesktopExtension.h"

namespace platform {

// What a desktop is and can do: it opens web addresses, and has no SMS, no app store and no other apps.
class CapabilitiesExtension : public DesktopExtension {
public:
    void init() override;
};

}  // namespace platform
