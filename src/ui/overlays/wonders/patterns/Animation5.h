#pragma once

#include "ui/overlays/wonders/Animation.h"

namespace ui {

// Grows somewhere in the band, then darts from point to point.
class Animation5 : public Animation {
public:
    using Animation::Animation;

private:
    void start() override;
    Point jumpTarget(int jump) const;
};

}  // namespace ui
