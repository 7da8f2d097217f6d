#pragma once

#include "platform/display/Box.h"
#include "platform/display/VectorFill.h"

namespace platform {

// A filled rectangle whose corners keep their radius at any size.
class RoundedRect : public Box {
public:
    RoundedRect(double width, double height, double cornerRadius, uint32_t color = 0xFFFFFF);

protected:
    void resized() override { trace(); }
    void paint(Painter& painter) override { fill.paint(painter, color()); }

private:
    void trace();

    double cornerRadius;
    VectorFill fill;
};

}  // namespace platform
