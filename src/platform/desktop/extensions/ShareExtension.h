#pragma once

#include "platform/desktop/extensions/DesktopExtension.h"

namespace platform {

// The desktop's share sheet: saves the picture and its text in the data folder, and says where.
class ShareExtension : public DesktopExtension {
public:
    void init() override;
};

}  // namespace platform
