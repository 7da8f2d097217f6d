#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// One diagonal pass across the screen, from a top corner downwards.
class Animation1 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
};

}  // namespace ui
