#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object made of others, drawn from the first child up. Children may be added, removed and reordered
// inside any event, and from a constructor or a member initialiser: `Ptr<Quad> bg = add<Quad>(10, 10, 0xFFFFFF);`.
class Container : public DisplayObject {
public:
    ~Container() override;

    // Disposes the children too.
    void dispose() override;

    // Makes a child and puts it on top.
    template <class T, class... Args>
    Ptr<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    // Takes the child from its former parent. One that is already here only moves, without stage events. A null
    // child is ignored.
    template <class T>
    Ptr<T> addChild(Ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }

    // Index 0 is the bottom; an index out of range stands for the nearest end.
    template <class T>
    Ptr<T> addChildAt(Ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }

    // Does nothing for null, or for an object that is not a child.
    void removeChild(Ptr<DisplayObject> child, bool dispose = false);
    void removeChildren(bool dispose = false);

    // Walk a copy if the walk can change the list.
    const std::vector<Ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    // Null when out of range.
    Ptr<DisplayObject> childAt(int index) const;
    // -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    // Whether the object is this one or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    // In the container's own space. It limits drawing, touches and bounds.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(const Rect& rect);
    void clearClipRect();

    Rect boundsUnder(const Matrix& matrix) const override;
    // The space between the children takes no touches.
    DisplayObject* hitTest(Point local) override;

protected:
    void paint(Painter& painter) override;
    // Makes changes of an object that is not a child repaint this container, until called again with false.
    void watch(DisplayObject& object, bool watching);

private:
    friend class Stage;

    void insertChild(const Ptr<DisplayObject>& child, int index);
    void moveChild(int from, int to);
    void assignStage(Stage* stage) override;
    void announceStage() override;

    std::vector<Ptr<DisplayObject>> _children;
    std::optional<Rect> _clipRect;
};

}  // namespace platform
