#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace platform {

class Painter;
class Surface;

// Closed outlines of lines and quadratic curves, filled by the even-odd rule with smooth edges. The filled pixels
// are kept until the outlines change or are shown at quite another size.
class VectorFill {
public:
    void clear();
    // Starts an outline; the one before closes by itself.
    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control, Point end);

    Rect bounds() const;
    void paint(Painter& painter, uint32_t color);

private:
    enum class Role { Start, Corner, Control };
    struct Node {
        Point point;
        Role role;
    };

    void append(Point point, Role role);
    void rasterize(double density);

    std::vector<Node> nodes;
    Ptr<Surface> coverage;
    Rect coveredArea;
    double coverageDensity = 0;
};

}  // namespace platform
