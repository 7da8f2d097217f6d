#pragma once

#include <array>

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/controls/Padding.h"
#include "platform/controls/Press.h"

namespace platform {

enum class ButtonState { Up, Down, Hover, Disabled };
enum class IconPosition { Left, Right };

// A skin with an icon and a label centred on it, all three optional. Its whole rectangle takes touches. Without an
// explicit size it is as large as its up skin, or as its content with the padding if that is larger; the size can
// be read straight after any change.
class Button : public Control {
public:
    explicit Button(Ptr<DisplayObject> upSkin = nullptr, Ptr<DisplayObject> pressedSkin = nullptr);

    // Stretched to the button's size. A state without a skin shows the up skin; one object may serve several.
    void setSkin(ButtonState state, Ptr<DisplayObject> skin);
    const Ptr<DisplayObject>& skin(ButtonState state) const { return lookOf(state).skin; }
    // Sets the down and the hover skin.
    void setPressedSkin(const Ptr<DisplayObject>& skin);

    // A label too long for an explicit width wraps, and shrinks if it then exceeds an explicit height.
    const std::string& label() const { return labelField->text(); }
    void setLabel(const std::string& text);
    void setLabelMarkup(const std::string& markup);
    // A state without a format takes the up state's, which this first form sets.
    void setLabelFormat(const TextFormat& format) { setLabelFormat(ButtonState::Up, format); }
    void setLabelFormat(ButtonState state, const TextFormat& format);

    // Any object. A control's changes of size are followed.
    const Ptr<DisplayObject>& icon() const { return _icon; }
    void setIcon(Ptr<DisplayObject> icon);
    void setIconPosition(IconPosition position) { assign(iconPosition, position, Invalid::LAYOUT); }

    void setPadding(const Padding& value) { assign(padding, value, Invalid::LAYOUT); }
    // Between the icon and the label.
    void setGap(double value) { assign(gap, value, Invalid::LAYOUT); }
    // These move the part from its place, and count neither towards the size nor towards the centring.
    void setLabelOffset(double x, double y = 0) { assign(labelOffset, {x, y}, Invalid::LAYOUT); }
    void setIconOffset(double x, double y = 0) { assign(iconOffset, {x, y}, Invalid::LAYOUT); }

    ButtonState state() const;
    double width() const override;
    double height() const override;

    // A finger that went down on the enabled button was lifted over it.
    Signal<>& triggered = event("triggered");

protected:
    void draw() override;

private:
    struct Look {
        Ptr<DisplayObject> skin;
        std::optional<TextFormat> format;
    };

    Look& lookOf(ButtonState state) { return looks[static_cast<size_t>(state)]; }
    const Look& lookOf(ButtonState state) const { return looks[static_cast<size_t>(state)]; }
    void onTouch(const Touch& touch);
    void letGo();
    void showLook();
    void fitLabel(double iconRoom);
    void placeContent(Point iconSize, Point labelSize, double contentWidth);

    std::array<Look, 4> looks;
    Point upSkinSize;  // Before it was stretched.
    Ptr<DisplayObject> shownSkin;
    Ptr<DisplayObject> _icon;
    Ptr<TextField> labelField = add<TextField>("", Label::defaultFormat());
    IconPosition iconPosition = IconPosition::Left;
    Padding padding;
    double gap = 0;
    Point labelOffset;
    Point iconOffset;
    Press press;
    ButtonState pointerState = ButtonState::Up;
};

}  // namespace platform
