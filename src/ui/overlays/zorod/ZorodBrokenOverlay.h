#pragma once

#include "ui/overlays/zorod/ZorodOverlay.h"

namespace ui {

// The bot has stopped sending gifts. The player can find real friends, or repair it.
class ZorodBrokenOverlay : public ZorodOverlay {
public:
    ZorodBrokenOverlay();

protected:
    void addButtons() override;
    void skip() override;
};

}  // namespace ui
