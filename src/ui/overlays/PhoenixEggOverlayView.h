#pragma once

#include "ui/overlays/OverlayView.h"

namespace ui {

// Offers the phoenix egg: hatch it and start again at the next tier, or leave it for later.
class PhoenixEggOverlayView : public OverlayView {
public:
    PhoenixEggOverlayView();
    void init() override;

private:
    void hatch();
    void close();

    const Ptr<Container> buttons = add<Container>();
};

}  // namespace ui
