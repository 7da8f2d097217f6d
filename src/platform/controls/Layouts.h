#pragma once

#include "platform/controls/Padding.h"
#include "platform/core/Signal.h"
#include "platform/core/Tweened.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// How a list places its rows, or a scroll container its content. Sizes are given as points (width, height).
class Layout : public Object {
public:
    const Padding& padding() const { return _padding; }
    void setPadding(const Padding& padding);
    double paddingTop() const { return _padding.top; }
    void setPaddingTop(double top);

    // Gives an item as much of its size as the layout decides.
    virtual void fit(DisplayObject& /*item*/, Point /*viewport*/) const {}
    // Positions boxes that have their items' sizes, and answers the size of the whole with its padding.
    virtual Point arrange(std::vector<Rect>& boxes, Point viewport) const = 0;

    Signal<> changed;

protected:
    explicit Layout(const Padding& padding) : _padding(padding) {}

private:
    Padding _padding;
};

// Rows one below another, stretched to the full width, each as high as it likes.
class VerticalLayout : public Layout {
public:
    explicit VerticalLayout(const Padding& padding = {}) : Layout(padding) {}

    void fit(DisplayObject& item, Point viewport) const override;
    Point arrange(std::vector<Rect>& boxes, Point viewport) const override;
};

// Items side by side along the top. The row is aligned while it fits.
class HorizontalLayout : public Layout {
public:
    explicit HorizontalLayout(double gap = 0, Align align = Align::Left, const Padding& padding = {})
        : Layout(padding), gap(gap), align(align) {}

    Point arrange(std::vector<Rect>& boxes, Point viewport) const override;

private:
    double gap;
    Align align;
};

// Tiles of one size, as many to a row as fit. The grid is centred, and a last short row starts at its left.
class TiledRowsLayout : public Layout {
public:
    TiledRowsLayout(Point tileSize, Point gaps, const Padding& padding = {})
        : Layout(padding), tileSize(tileSize), gaps(gaps) {}

    void fit(DisplayObject& item, Point viewport) const override;
    Point arrange(std::vector<Rect>& boxes, Point viewport) const override;

private:
    Point tileSize;
    Point gaps;
};

namespace prop {
Tweened<Layout> paddingTop(double value);
}

}  // namespace platform
