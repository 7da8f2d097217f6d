#pragma once

#include "ui/overlays/zorod/ZorodOverlay.h"

namespace ui {

// The bot works again, and would like a gift.
class ZorodRepairedOverlay : public ZorodOverlay {
public:
    ZorodRepairedOverlay();

protected:
    void addButtons() override;
    void skip() override { close(); }
};

}  // namespace ui
