/*
 * Turns the sizes of boxes into positions by plain arithmetic. A scroller first has fit size an
 * item, then passes the boxes to arrange, which writes their positions and answers the total that
 * becomes the content size. Only fit touches display objects. A change of padding dispatches
 * changed, upon which the scroller lays out again.
 */
#include "platform/controls/Layouts.h"

#include <algorithm>

#include "platform/controls/Control.h"

namespace platform {

void Layout::setPadding(const Padding& padding) {
    // The new value is stored before the signal goes out, so listeners already read it; equal
    // padding dispatches nothing.
    if (std::exchange(_padding, padding) != padding) changed.dispatch();
}

void Layout::setPaddingTop(double top) {
    setPadding({top, _padding.right, _padding.bottom, _padding.left});
}

void VerticalLayout::fit(DisplayObject& item, Point viewport) const {
    item.setWidth(viewport.x - padding().horizontal());
}

Point VerticalLayout::arrange(std::vector<Rect>& boxes, Point viewport) const {
    double y = padding().top;
    for (Rect& box : boxes) {
        box.x = padding().left;
        box.y = y;
        y += box.height;
    }
    return {viewport.x, y + padding().bottom};
}

Point HorizontalLayout::arrange(std::vector<Rect>& boxes, Point viewport) const {
    // Starting at minus one gap cancels the gap added after the last box: widths 50 and 30 with
    // gap 10 give -10 + 60 + 40 = 90.
    Point size{boxes.empty() ? 0 : -gap, 0};
    for (const Rect& box : boxes) size = {size.x + box.width + gap, std::max(size.y, box.height)};
    size = size + Point{padding().horizontal(), padding().vertical()};

    // Only spare room is shared out. A row wider than the viewport starts at the left padding.
    double x = padding().left + std::max(0.0, viewport.x - size.x) * shareBefore(align);
    for (Rect& box : boxes) {
        box.x = x;
        box.y = padding().top;
        x += box.width + gap;
    }
    return size;
}

void TiledRowsLayout::fit(DisplayObject& item, Point) const {
    item.setSize(tileSize.x, tileSize.y);
}

Point TiledRowsLayout::arrange(std::vector<Rect>& boxes, Point viewport) const {
    const Point pitch = tileSize + gaps;
    // The added gap makes up for the one that the last column lacks: tiles of 100 with gaps of 10
    // in a width of 320 give 330 / 110 = 3 columns, not 2.
    const double room = viewport.x - padding().horizontal() + gaps.x;
    const int columns = std::max(1, floorToInt(room / pitch.x));
    const double left = padding().left + (room - columns * pitch.x) / 2;
    for (int index = 0; Rect & box : boxes) {
        box = {left + index % columns * pitch.x, padding().top + index / columns * pitch.y, tileSize.x, tileSize.y};
        ++index;
    }
    return {viewport.x, (boxes.empty() ? padding().top : boxes.back().bottom()) + padding().bottom};
}

Tweened<Layout> prop::paddingTop(double value) {
    return of(&Layout::paddingTop, &Layout::setPaddingTop, value);
}

}  // namespace platform
