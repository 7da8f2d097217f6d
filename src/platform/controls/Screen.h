#pragma once

#include "platform/controls/Control.h"

namespace platform {

// A control that a `ScreenNavigator` shows, and sizes to itself.
class Screen : public Control {
public:
    // The id under which it was added; empty before.
    const std::string& screenId() const { return _screenId; }

private:
    friend class ScreenNavigator;

    std::string _screenId;
};

}  // namespace platform
