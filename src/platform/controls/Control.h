#pragma once

#include <set>
#include <string_view>

#include "platform/core/Numbers.h"
#include "platform/display/Container.h"

namespace platform {

// The common invalidation flags. Any other text serves as well.
namespace Invalid {
inline constexpr std::string_view ALL = "all";
inline constexpr std::string_view DATA = "data";
inline constexpr std::string_view LAYOUT = "layout";
inline constexpr std::string_view SCROLL = "scroll";
inline constexpr std::string_view SELECTED = "selected";
inline constexpr std::string_view SIZE = "size";
inline constexpr std::string_view STATE = "state";
}  // namespace Invalid

// A container with a size of its own that gathers changes as flags, and acts on them once a frame in `draw`.
//
//     void Card::setTitle(const std::string& text) { title = text; invalidate(Invalid::DATA); }
//     void Card::draw() {
//         if (isInvalid(Invalid::DATA)) label->setText(title);
//         if (isInvalid(Invalid::SIZE)) background->setSize(width(), height());
//     }
//
// The setters of all controls may be called from a constructor, and no control of this library needs its `init`
// or `initialize` called by a subclass. One that overrides `draw` does call the inherited one.
class Control : public Container {
public:
    void dispose() override;

    // A flag raised during `draw` is seen by the rest of that draw, and again by one in the next frame.
    void invalidate(std::string_view flag = Invalid::ALL);
    // Whether any flag is raised.
    bool isInvalid() const { return !flags.empty(); }
    // Every flag is raised at the first draw.
    bool isInvalid(std::string_view flag) const { return flags.contains(Invalid::ALL) || flags.contains(flag); }
    // Draws now if a flag is raised, off the stage too; initializes first if need be.
    void validate();
    bool isInitialized() const { return initialized; }

    // The actual size: the explicit one where there is one, else the measured one. Scale and children do not count.
    double width() const override;
    double height() const override;
    // Set the explicit size and raise `SIZE`; `NOT_A_NUMBER` takes it back.
    void setWidth(double width) override;
    void setHeight(double height) override;
    bool hasExplicitWidth() const;
    bool hasExplicitHeight() const;

    // A change raises `STATE`.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    // True makes the whole rectangle take the touches, in place of the children. Otherwise only they take any.
    void setQuickHitArea(bool quick) { quickHitArea = quick; }
    // Widens that rectangle about its centre.
    void setMinTouchSize(double width, double height) { minTouchSize = {width, height}; }

    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;

    // The actual size has changed.
    Signal<> resized;

protected:
    // Once, on first joining the stage, before `addedToStage`.
    virtual void initialize() {}
    // Before the frame is rendered, while on the stage with a flag raised; parents come before children.
    virtual void draw() {}

    // The size to have where none is explicit. Raises no flag, and answers whether the actual size has changed.
    bool setMeasuredSize(double width, double height);

    // Raises a flag, one of the constants, at each dispatch of the signal.
    void invalidateOn(Signal<>& signal, std::string_view flag);
    // Stores the value, and raises the flag if it differs from the former one.
    template <class T>
    void assign(T& field, const T& value, std::string_view flag) {
        if (field == value) return;
        field = value;
        invalidate(flag);
    }

    // Subclasses listen to `addedToStage` instead.
    void joinedStage() final;

private:
    using Flags = std::set<std::string, std::less<>>;

    static void validateAll();
    void initializeOnce();
    void enqueue();
    void setExplicit(double& side, double length);
    Point actualSize() const;

    Flags flags{std::string(Invalid::ALL)};
    Flags raisedWhileDrawing;
    Point explicitSize{NOT_A_NUMBER, NOT_A_NUMBER};
    Point measuredSize;
    Point minTouchSize;
    // Owns the listeners of `invalidateOn`, which may be added before the control itself can own any.
    Ptr<Object> lifeline;
    bool initialized = false;
    bool drawing = false;
    bool queued = false;
    bool quickHitArea = false;
    bool _enabled = true;
};

// The share of the spare room that lies before something aligned that way.
constexpr double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

// Validates the object if it is a control, so that its size is up to date.
void validateIfControl(DisplayObject& object);
// Moves the object so that the top left corner of its bounds lies there, on whole pixels.
void placeCorner(DisplayObject& object, double x, double y);

}  // namespace platform
