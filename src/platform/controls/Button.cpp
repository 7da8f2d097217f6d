/*
 * Keeps a pointer state and a set of looks, and turns both into a skin, an icon and a label laid
 * out in a deferred draw. Touches and setters store values and raise flags. The draw then picks
 * the look, fits the label, measures the button, stretches the skin and places the parts, in that
 * order, since each step reads sizes settled by those before it. Reading a width or height that is
 * not explicit runs a pending draw at once.
 */
#include "platform/controls/Button.h"

#include <algorithm>

namespace platform {
namespace {

// A control measures itself in its draw, so it is validated before its bounds are read. A null
// part gives an empty size and so takes no room in the layout.
Point sizeOf(DisplayObject* part) {
    if (!part) return {};
    validateIfControl(*part);
    const Rect bounds = part->bounds();
    return {bounds.width, bounds.height};
}

}  // namespace

Button::Button(Ptr<DisplayObject> upSkin, Ptr<DisplayObject> pressedSkin) {
    setQuickHitArea(true);
    setLabelFormat(Label::defaultFormat());
    setSkin(ButtonState::Up, std::move(upSkin));
    setPressedSkin(pressedSkin);
    // The button's own signals cannot outlive it.
    touched.add(unowned, [this](const Touch& touch) { onTouch(touch); });
    removedFromStage.add(unowned, [this] { letGo(); });
}

void Button::setSkin(ButtonState state, Ptr<DisplayObject> skin) {
    if (skin == lookOf(state).skin) return;
    // Taken now, because draw stretches the shown skin and its own size could not be read from it
    // afterwards.
    if (state == ButtonState::Up) upSkinSize = sizeOf(skin.get());
    lookOf(state).skin = std::move(skin);
    invalidate(Invalid::STATE);
}

void Button::setPressedSkin(const Ptr<DisplayObject>& skin) {
    setSkin(ButtonState::Down, skin);
    setSkin(ButtonState::Hover, skin);
}

void Button::setLabel(const std::string& text) {
    labelField->setText(text);
    invalidate(Invalid::DATA);
}

void Button::setLabelMarkup(const std::string& markup) {
    labelField->setMarkup(markup);
    invalidate(Invalid::DATA);
}

void Button::setLabelFormat(ButtonState state, const TextFormat& format) {
    assign(lookOf(state).format, {format}, Invalid::STATE);
}

void Button::setIcon(Ptr<DisplayObject> icon) {
    if (icon == _icon) return;
    removeChild(_icon);
    _icon = addChild(std::move(icon));
    if (auto* control = dynamic_cast<Control*>(_icon.get())) invalidateOn(control->resized, Invalid::LAYOUT);
    invalidate(Invalid::LAYOUT);
}

// Disabling hides the pointer state without overwriting it.
ButtonState Button::state() const {
    return isEnabled() ? pointerState : ButtonState::Disabled;
}

// Within draw the nested validate returns at once, so the layout steps read the size measured last
// instead of recursing.
double Button::width() const {
    if (!hasExplicitWidth()) const_cast<Button*>(this)->validate();
    return Control::width();
}

double Button::height() const {
    if (!hasExplicitHeight()) const_cast<Button*>(this)->validate();
    return Control::height();
}

void Button::onTouch(const Touch& touch) {
    // Dropping the press here keeps one begun before the button was disabled from triggering it
    // after it is enabled again.
    if (!isEnabled()) return letGo();
    if (press.follow(touch)) {
        const bool over = touch.isOver(*this);
        // During a press the look follows the finger: sliding off gives Up, sliding back gives
        // Down.
        assign(pointerState, press.down() && over ? ButtonState::Down : ButtonState::Up, Invalid::STATE);
        if (touch.ended() && over) triggered.dispatch();
    } else if (!press.down()) {
        assign(pointerState, touch.phase == TouchPhase::Hover ? ButtonState::Hover : ButtonState::Up, Invalid::STATE);
    }
}

void Button::letGo() {
    press.forget();
    assign(pointerState, ButtonState::Up, Invalid::STATE);
}

void Button::draw() {
    showLook();
    const Point iconSize = sizeOf(_icon.get());
    // The gap counts only between two parts: a 20 wide icon with a gap of 8 takes 28 beside a
    // label, but 20 alone.
    const double iconRoom = iconSize.x + (iconSize.x > 0 && !label().empty() ? gap : 0);
    fitLabel(iconRoom);
    const Point labelSize = label().empty() ? Point() : Point{labelField->textWidth(), labelField->height()};
    const Point content{iconRoom + labelSize.x, std::max(iconSize.y, labelSize.y)};
    // Must precede the stretching and placing below, which read width() and height(). With an up
    // skin 100 wide, content of 88 and 20 of padding, the measured width is 108.
    setMeasuredSize(std::max(upSkinSize.x, content.x + padding.horizontal()),
                    std::max(upSkinSize.y, content.y + padding.vertical()));
    if (shownSkin) shownSkin->setSize(width(), height());
    placeContent(iconSize, labelSize, content.x);
}

void Button::showLook() {
    const Look& look = lookOf(state());
    const Look& up = lookOf(ButtonState::Up);
    // The constructor sets the up format, so the fallback has a value to read.
    labelField->setFormat(look.format ? *look.format : *up.format);
    const auto& wanted = look.skin ? look.skin : up.skin;
    if (wanted == shownSkin) return;
    removeChild(shownSkin);
    // Index 0 keeps the skin behind the icon and the label.
    shownSkin = addChildAt(wanted, 0);
}

void Button::fitLabel(double iconRoom) {
    // Back to the natural size first, so that a label wrapped or shrunk by an earlier draw can
    // widen again when there is room.
    labelField->setAutoSize(AutoSize::Both);
    const Point room{width() - padding.horizontal() - iconRoom, height() - padding.vertical()};
    if (!hasExplicitWidth() || label().empty() || room.x <= 0 || labelField->width() <= room.x) return;
    const bool boxed = hasExplicitHeight() && room.y > 0;
    labelField->setAutoSize(boxed ? AutoSize::ShrinkToFit : AutoSize::Height);
    labelField->setWidth(room.x);
    if (boxed) labelField->setHeight(room.y);
}

void Button::placeContent(Point iconSize, Point labelSize, double contentWidth) {
    // For a width of 200, padding of 10 on each side and content of 88, left is 56 and right 144.
    // Content wider than the room sticks out equally on both sides.
    const double left = padding.left + (width() - padding.horizontal() - contentWidth) / 2;
    const double right = left + contentWidth;
    const double middle = padding.top + (height() - padding.vertical()) / 2;
    const bool iconFirst = iconPosition == IconPosition::Left;
    const Point labelAt = Point{iconFirst ? right - labelSize.x : left, middle - labelSize.y / 2} + labelOffset;
    const Point iconAt = Point{iconFirst ? left : right - iconSize.x, middle - iconSize.y / 2} + iconOffset;
    // labelSize.x is the width of the letters, not of the field, so the letters' own offset inside
    // the field is taken off.
    placeCorner(*labelField, labelAt.x - labelField->textBounds().x, labelAt.y);
    if (_icon) placeCorner(*_icon, iconAt.x, iconAt.y);
}

}  // namespace platform
