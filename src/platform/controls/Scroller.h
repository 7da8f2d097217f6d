#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Layouts.h"
#include "platform/controls/Press.h"
#include "platform/controls/ScrollAxis.h"

namespace platform {

enum class ScrollPolicy {
    Auto,  // While the content is larger than the view.
    On,    // Always, if only elastically.
    Off,
};

// A thumb that floats over the right edge while the player scrolls vertically. It keeps its own width.
struct ScrollBar {
    Ptr<DisplayObject> thumb;
    double minLength = 0;
    Padding padding;
};

// The base of lists and scroll containers: a clipped view, sized by its owner, onto content that a drag or the
// wheel moves. Its whole rectangle takes touches. A touch that scrolls, or that stops a glide, is cancelled for
// everything inside. Disabled, it neither scrolls nor lets touches in.
class Scroller : public Control {
public:
    // On whole pixels, and past the ends while stretched. A position that is set is kept within the ends at the
    // next validation, so it may be set together with the content that makes room for it.
    double verticalScrollPosition() const;
    double horizontalScrollPosition() const;
    void setVerticalScrollPosition(double position) { scrollTo(verticalAxis, position); }
    // As of the last validation.
    double maxVerticalScrollPosition() const { return verticalAxis.maximum(); }

    void setVerticalScrollPolicy(ScrollPolicy policy) { verticalAxis.policy = policy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { horizontalAxis.policy = policy; }
    void setScrollBar(ScrollBar bar);

    // A list has a `VerticalLayout` at first; a scroll container has none, and leaves its content where it is.
    const Ptr<Layout>& layout() const { return _layout; }
    void setLayout(Ptr<Layout> layout);

    // Ends a drag or a glide.
    void stopScrolling();
    bool isScrolling() const;

    DisplayObject* hitTest(Point local) override;
    bool scrollByWheel(double steps) override;

    // The position has changed, for whatever reason, or the size of the content has.
    Signal<>& scroll = event("scroll");

protected:
    Scroller();

    void draw() final;
    // Places what is in `scrolled`, and calls `setContentSize`. After a mere change of position only `SCROLL` is
    // raised.
    virtual void layOutContent() = 0;
    void setContentSize(Point size);
    Point viewportSize() const { return {width(), height()}; }
    // Cancels the finger that is down, if any, for everything inside.
    void claimTouch();

    const Ptr<Container> scrolled = add<Container>();

private:
    struct Axis : ScrollAxis {
        bool scrollable() const {
            return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && maximum() > 0);
        }

        ScrollPolicy policy = ScrollPolicy::Auto;
        bool dragged = false;
    };

    void scrollTo(Axis& axis, double position);
    void onTouch(const Touch& touch);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void glide(double seconds);
    void showPosition();
    void followPosition();
    void placeThumb();
    void flashThumb();

    Axis horizontalAxis;
    Axis verticalAxis;
    Ptr<Layout> _layout;
    ScrollBar scrollBar;
    Point contentSize;
    Point shownPosition;
    Press press;
};

namespace prop {
Tweened<Scroller> verticalScrollPosition(double value);
}

}  // namespace platform
