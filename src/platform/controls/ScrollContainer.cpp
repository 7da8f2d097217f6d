/*
 * Lays out the visible children of the scrolled container and takes the content size from them.
 * Each layout records the bounds it leaves behind, and while on stage every frame compares them
 * with the present ones; a difference asks for a new layout.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>

namespace platform {

ScrollContainer::ScrollContainer() {
    addedToStage.add(unowned, [this] {
        enterFrame.add(this, &ScrollContainer::watchContent);
        watchContent();
    });
}

std::vector<Ptr<DisplayObject>> ScrollContainer::visibleItems() const {
    auto items = scrolled->children();
    std::erase_if(items, [](const auto& item) { return !item->visible(); });
    return items;
}

std::vector<Rect> ScrollContainer::itemBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& item : visibleItems()) boxes.push_back(item->bounds());
    return boxes;
}

void ScrollContainer::layOutContent() {
    for (const auto& item : visibleItems()) {
        if (layout()) layout()->fit(*item, viewportSize());
        validateIfControl(*item);
    }
    // Read only after the loop above, since fitting and validating can change an item's size.
    auto boxes = itemBoxes();
    Point size;
    if (layout()) {
        size = layout()->arrange(boxes, viewportSize());
        for (auto box = boxes.begin(); const auto& item : visibleItems()) {
            placeCorner(*item, box->x, box->y);
            ++box;
        }
    } else {
        for (const Rect& box : boxes) size = {std::max(size.x, box.right()), std::max(size.y, box.bottom())};
    }
    // Read back from the items, not copied from the arranged boxes: where the two differ,
    // watchContent would otherwise ask for a layout every frame.
    laidOutBoxes = itemBoxes();
    setContentSize(size);
}

// Plain display objects announce no changes, so they are compared once a frame.
void ScrollContainer::watchContent() {
    if (itemBoxes() != laidOutBoxes) invalidate(Invalid::LAYOUT);
}

}  // namespace platform
