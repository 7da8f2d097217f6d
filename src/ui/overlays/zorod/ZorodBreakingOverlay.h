#pragma once

#include "ui/overlays/zorod/ZorodOverlay.h"

namespace ui {

// The bot is wearing out, and it is time to look for real friends.
class ZorodBreakingOverlay : public ZorodOverlay {
public:
    ZorodBreakingOverlay();

protected:
    void addButtons() override;
    void skip() override;
};

}  // namespace ui
