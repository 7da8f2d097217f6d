#pragma once

#include "ui/controls/SuggestedButton.h"

namespace ui {

class Badge;

// Starts a smart match, and shows how many are left.
class SmartMatchButton : public SuggestedButton {
public:
    SmartMatchButton();
    void init() override;

private:
    void showCount();

    Ptr<Badge> badge;
};

}  // namespace ui
