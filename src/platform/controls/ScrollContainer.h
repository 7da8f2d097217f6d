#pragma once

#include "platform/controls/Scroller.h"

namespace platform {

// Scrolls whatever is put into `content()`, from the origin to the far edges of its visible children. It notices
// by itself when they come, go, move or change size.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();

    Container& content() const { return *scrolled; }

private:
    // What is added to the scroller itself would not scroll.
    using Scroller::add;
    using Scroller::addChild;
    using Scroller::addChildAt;
    using Scroller::removeChild;
    using Scroller::removeChildren;

    void layOutContent() override;
    void watchContent();
    std::vector<Ptr<DisplayObject>> visibleItems() const;
    std::vector<Rect> itemBoxes() const;

    std::vector<Rect> laidOutBoxes;
};

}  // namespace platform
