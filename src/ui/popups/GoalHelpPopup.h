#pragma once

#include "ui/popups/CardPopup.h"

namespace ui {

// Explains the current goal, and leads to the game guides of the help site.
class GoalHelpPopup : public CardPopup {
public:
    explicit GoalHelpPopup(const std::string& text);
    void init() override;

protected:
    void act() override;
};

}  // namespace ui
