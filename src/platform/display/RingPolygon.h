#pragma once

#include "platform/display/Drawable.h"
#include "platform/display/VectorFill.h"

namespace platform {

// A regular polygon around the origin with a hole of the same shape, filled between two angles. Angles are in
// degrees, clockwise from the corner at 12 o'clock; they may pass 360, come in either order and cut an edge.
class RingPolygon : public Drawable {
public:
    explicit RingPolygon(double radius = 100, int numSides = 10, double innerRadius = 0, double startAngle = 0,
                         double endAngle = 360);

    double radius() const { return _radius; }
    int numSides() const { return _numSides; }
    double innerRadius() const { return _innerRadius; }
    double startAngle() const { return _startAngle; }
    double endAngle() const { return _endAngle; }
    void setRadius(double radius);
    void setStartAngle(double degrees);
    void setEndAngle(double degrees);

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void paint(Painter& painter) override;

    // Clockwise along the outer edge, then back along the inner one. Empty when the two angles meet.
    std::vector<Point> outline() const;

private:
    VectorFill& tracedFill() const;
    std::vector<Point> unitOutline() const;

    double _radius;
    int _numSides;
    double _innerRadius;
    double _startAngle;
    double _endAngle;
    mutable VectorFill fill;
    mutable bool fillIsStale = true;
};

}  // namespace platform
