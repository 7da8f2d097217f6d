#pragma once

#include "platform/controls/List.h"
#include "ui/Prelude.h"

namespace ui {

// The rows of one tab of the upgrades screen. Its items are upgrade models.
class UpgradesList : public List {
public:
    UpgradesList();
};

}  // namespace ui
