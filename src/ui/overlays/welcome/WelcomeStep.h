#pragma once

#include "ui/utils/Views.h"

namespace ui {

class WelcomeButton;
class WelcomeFooter;

// The base of the tutorial's steps, the last of which is the sign-in. A step is as large as the app, builds its
// content when it first joins the stage, and dispatches `complete` once.
class WelcomeStep : public Control {
public:
    static constexpr int TRANSTION_TYPE_SLIDE = 0;
    static constexpr int TRANSTION_TYPE_CUT = 1;

    explicit WelcomeStep(int transitionType = TRANSTION_TYPE_SLIDE);

    // Lays a `WelcomeButtonShine` of that type over the object, unless it has left its container by then.
    static void addShineOn(const Ptr<DisplayObject>& object, int type, std::optional<Millis> delay = {});
    // Keeps touches from a control until its entrance begins, so that nobody taps what is not there to see.
    static void touchableFrom(const Tween& entrance, const Ptr<DisplayObject>& control);
    // Swells the object for a moment, as it gives or gets a gift.
    static void bounce(const Ptr<DisplayObject>& object);
    // Takes the object away, and leaves a burst where its pivot was.
    static void burstAway(DisplayObject& object);

    // How the welcome screen brings the step in.
    const int transitionType;
    Signal<> complete;

protected:
    // Springs the object in where it stands. It takes no touches before that.
    static void pop(const Ptr<DisplayObject>& object, Millis delay);
    static void fadeIn(DisplayObject& object, Millis delay);
    // The entrances of a text that stands in its place. Delays are in seconds.
    void rise(const Ptr<DisplayObject>& text, double delay) const;
    static void grow(const Ptr<DisplayObject>& text, double delay);

    // Markup: the highlighted word for luck, and the same with a capital for the start of a text.
    static std::string luckGreenHtmlString();
    static std::string capitalLuckGreenHtmlString();
    // The texts of one or two ids, joined by blanks to that word.
    static std::string aroundLuck(const std::string& beforeId, const std::string& afterId = {});

    // Each is centred across the stage. Sizes are in design pixels; `inset` is what a body lacks of `fieldsWidth`.
    Ptr<Label> makeHeadline(const std::string& markup, double size, uint32_t color = Colors::GREY_DARK) const;
    Ptr<Label> makeBody(const std::string& markup, double inset) const;
    Ptr<WelcomeButton> makeButton(const std::string& markup, double width = 450) const;
    // Ends a block at the middle of the stage, or that many design pixels lower, where there is room above.
    void placeAboveMiddle(Container& block, double lowerBy = 0) const;

    const double stageWidth;
    const double stageHeight;
    const double fieldsWidth;
    // Null where the tutorial never ran.
    const Ptr<WelcomeFooter> footer;
};

}  // namespace ui
