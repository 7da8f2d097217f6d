#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/display/Filter.h"
#include "platform/display/FrameSignal.h"
#include "platform/display/Matrix.h"
#include "platform/display/Touch.h"

namespace platform {

class Container;
class FilterEffect;
class Painter;
class Stage;

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The part of the free space that lies before something aligned so: 0, a half or 1.
constexpr double alignedShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

constexpr double alignedShare(VAlign align) {
    return static_cast<int>(align) / 2.0;
}

// Anything that can stand on the stage. The pivot, a point of the object's own space, lies at (x, y) of its
// parent, and the object scales and turns about it. Colours are 0xRRGGBB throughout.
class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Leaves the parent and drops the listeners of the signals below. May be called twice.
    virtual void dispose();
    bool disposed() const { return _disposed; }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    // A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    double scale() const { return _scale.x; }
    void setScaleX(double scale) { setScale(scale, _scale.y); }
    void setScaleY(double scale) { setScale(_scale.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    // Radians, clockwise, never wrapped.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { setPivot(x, _pivot.y); }
    void setPivotY(double y) { setPivot(_pivot.x, y); }
    void setPivot(double x, double y);
    // Puts the pivot on the object's present bounds; by default at their centre.
    void alignPivot(Align horizontal = Align::Center, VAlign vertical = VAlign::Center);

    // The size of `bounds`; writing it rescales. On a `Box` or a control it is the layout size instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    // From 0 to 1, multiplied with the parent's. An object of alpha 0 still takes touches.
    double alpha() const { return _alpha; }
    virtual void setAlpha(double alpha);
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    // False lets touches pass through the object and everything in it.
    bool touchable() const { return _touchable; }
    virtual void setTouchable(bool touchable) { _touchable = touchable; }
    // False copies the pixels instead of blending them, which is faster for opaque backgrounds. It has no effect
    // while the object is translucent.
    bool blending() const { return _blending; }
    void setBlending(bool blending);

    // Null when there is none.
    const Filter* filter() const;
    void setFilter(const Filter& filter);
    void clearFilter();

    // Null when there is none.
    Container* parent() const { return _parent; }
    // Null while off the stage; `Stage::current` answers at any time.
    Stage* stage() const { return _stage; }
    // An object taken off the stage lives at least until the end of the frame, so it may remove itself.
    void removeFromParent(bool dispose = false);
    // Whether this object and all above it are visible and on the stage.
    bool showing() const;

    // From the object's own space to its parent's.
    const Matrix& transform() const;
    Point localToGlobal(Point local = {}) const;
    Point globalToLocal(Point global) const;
    // The upright rectangle around the object, invisible children included: in the parent's space, in the
    // object's own, and on the stage.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect globalBounds() const { return boundsUnder(globalTransform()); }
    // The same after any transform of the object's own space.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    // The topmost visible, touchable object at a point of this object's space, or null.
    virtual DisplayObject* hitTest(Point local);
    // Offered to the object under the mouse, then to its parents, until one answers true. Positive steps scroll
    // towards the end of the content.
    virtual bool scrollByWheel(double steps);

    // A named event, which does not bubble: `view->event("close").add(this, &Screen::onClose)`.
    Signal<>& event(const std::string& name);
    void dispatchEvent(const std::string& name);

    // Draws the object into its parent's space.
    void render(Painter& painter);

    // Both reach every descendant, parents first, once the display list has changed.
    Signal<> addedToStage;
    Signal<> removedFromStage;
    // Every frame while on the stage, with the seconds since the last.
    FrameSignal enterFrame{*this};
    // Every step of a touch that began on this object or inside it, innermost object first.
    Signal<const Touch&> touched;

protected:
    // Called just before `addedToStage`.
    virtual void joinedStage() {}

    // Draws the object in its own space.
    virtual void paint(Painter& painter) = 0;
    // To be called whenever `paint` would draw something else than before.
    void requestRepaint();
    // Whether that has happened, here or in a descendant, since the last `render`.
    bool needsRepaint() const { return _needsRepaint; }

private:
    friend class Container;
    friend class Stage;

    virtual void assignStage(Stage* stage) { _stage = stage; }
    virtual void announceStage();
    Matrix globalTransform() const;
    void transformChanged();
    void repaintParent();

    // Not owning: a container clears these in its children when it lets go of them or dies.
    Container* _parent = nullptr;
    Stage* _stage = nullptr;

    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    mutable Matrix _transform;
    mutable bool transformIsStale = false;
    bool _visible = true;
    bool _touchable = true;
    bool _blending = true;
    bool _disposed = false;
    bool _needsRepaint = true;
    bool announcedOnStage = false;
    std::unique_ptr<FilterEffect> filterEffect;
    std::unique_ptr<std::map<std::string, Signal<>>> namedEvents;
};

}  // namespace platform
