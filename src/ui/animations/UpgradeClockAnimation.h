#pragma once

#include "platform/controls/Control.h"
#include "ui/Prelude.h"

namespace ui {

// A clock whose hands spin for three seconds, from the moment it is made.
class UpgradeClockAnimation : public Control {
public:
    UpgradeClockAnimation();
};

}  // namespace ui
