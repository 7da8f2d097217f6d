/*
 * Edits one line of text around a caret that is counted in characters. Typed text, deleting keys
 * and setText meet in replace, which rebuilds the string, moves the caret and raises `change`.
 * Touches and the other keys only move the caret or the focus. moveCaret invalidates the input,
 * and draw then shifts the text sideways to keep the caret in view.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr double PROMPT_ALPHA = 0.45;
constexpr double CARET_SHARE_OF_FONT_SIZE = 0.07;

// Tabs and line breaks go too, so "a\tb" becomes "ab". Only typed text passes through here;
// setText takes its string as it is.
std::string withoutControlCharacters(const std::string& entered) {
    auto characters = text::decode(entered);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    return text::encode(characters);
}

}  // namespace

TextInput::TextInput() {
    setQuickHitArea(true);
    setFormat(Label::defaultFormat());
    promptField->setAlpha(PROMPT_ALPHA);
    caret->setVisible(false);
    // The input's own signals cannot outlive it.
    touched.add(unowned, [this](const Touch& touch) { onTouch(touch); });
    removedFromStage.add(unowned, [this] { clearFocus(); });
    blink.tick.add(unowned, [this] { caret->setVisible(!caret->visible()); });
}

int TextInput::length() const {
    return static_cast<int>(text::length(text()));
}

// Setting the same text neither moves the caret nor raises `change`. A different text leaves the
// caret at its end.
void TextInput::setText(const std::string& text) {
    if (text != field->text()) replace(0, length(), text);
}

void TextInput::setFormat(const TextFormat& format) {
    field->setFormat(format);
    promptField->setFormat(format);
    caret->setColor(format.color);
    invalidate(Invalid::LAYOUT);
}

void TextInput::setBackground(Ptr<DisplayObject> skin) {
    removeChild(background);
    background = addChildAt(std::move(skin), 0);
    invalidate(Invalid::LAYOUT);
}

void TextInput::setFocus() {
    Stage::current().keyboard().setFocus(shared(this));
}

void TextInput::clearFocus() {
    // The check on `focused` keeps an input without the focus from taking it away from another
    // client.
    if (focused && Stage::exists()) Stage::current().keyboard().setFocus(nullptr);
}

void TextInput::focusChanged(bool gained) {
    // Must be set before moveCaret, which decides by it whether the caret shows and blinks.
    focused = gained;
    moveCaret(length());
    if (focused) {
        // The input listens to the whole stage only while it has the focus, to notice touches
        // elsewhere.
        Stage::current().touched.add(this, &TextInput::onStageTouch);
        focusIn.dispatch();
    } else {
        Stage::current().touched.remove(this, &TextInput::onStageTouch);
        focusOut.dispatch();
    }
}

void TextInput::onTouch(const Touch& touch) {
    if (!touch.began() || !isEnabled()) return;
    setFocus();
    // Comes after setFocus, because gaining the focus puts the caret at the end of the text.
    moveCaret(field->caretIndexAt(touch.positionIn(*field).x));
}

void TextInput::onStageTouch(const Touch& touch) {
    if (touch.began() && touch.target != this) clearFocus();
}

void TextInput::textEntered(const std::string& entered) {
    replace(caretIndex, caretIndex, withoutControlCharacters(entered));
}

// Backspace at the start and Delete at the end give replace an empty range and no text, so nothing
// changes and no signal is raised. The arrow keys rely on moveCaret to stop at the ends.
void TextInput::keyPressed(Key key) {
    switch (key) {
        case Key::Backspace:
            return replace(std::max(0, caretIndex - 1), caretIndex, "");
        case Key::Delete:
            return replace(caretIndex, std::min(length(), caretIndex + 1), "");
        case Key::Left:
            return moveCaret(caretIndex - 1);
        case Key::Right:
            return moveCaret(caretIndex + 1);
        case Key::Home:
            return moveCaret(0);
        case Key::End:
            return moveCaret(length());
        case Key::Enter:
        case Key::Escape:
            return clearFocus();
    }
}

// Swaps the characters from `from` up to `to` for the new ones: in "abcd", replacing 1 to 3 with
// "X" gives "aXd" and puts the caret at 2, the length of the head.
void TextInput::replace(int from, int to, const std::string& inserted) {
    if (from == to && inserted.empty()) return;
    const std::string head = text::substring(text(), 0, from) + inserted;
    field->setText(head + text::substring(text(), to));
    moveCaret(static_cast<int>(text::length(head)));
    // Comes last, so that listeners find the text and the caret already up to date.
    change.dispatch();
}

void TextInput::moveCaret(int index) {
    caretIndex = std::clamp(index, 0, length());
    // The caret shows at once and its blinking starts over, so it does not vanish in the middle of
    // typing.
    caret->setVisible(focused);
    blink.reset();
    if (focused) blink.start();
    invalidate(Invalid::DATA);
}

void TextInput::draw() {
    // Measured on a sample character, so that an empty input has the height of a line as well.
    const double lineHeight = make<Label>("|", field->format())->height();
    setMeasuredSize(0, lineHeight + padding.vertical());
    if (background) background->setSize(width(), height());
    promptField->setVisible(text().empty());

    const double room = std::max(0.0, width() - padding.horizontal());
    line->setPosition(padding.left, roundHalfUp(padding.top + (height() - padding.vertical() - lineHeight) / 2));
    // The clip is relative to `line`, so the negative y makes it span the input's full height,
    // while its width leaves out the padding.
    line->setClipRect({0, -line->y(), room, height()});
    caret->setSize(std::max(1.0, roundHalfUp(field->format().size * CARET_SHARE_OF_FONT_SIZE)), lineHeight);

    // A text longer than the input is shifted no further than keeps the caret in view and the room filled.
    const double caretX = field->caretX(caretIndex);
    const double lastX = std::max(0.0, room - caret->width());
    // With room for 100, a caret 2 wide and a text of 150, lastX is 98. A caret at the end shifts
    // the text to -52; moving it back to 20 shifts the text to -20, just enough to show it. If the
    // text shrinks to 60, the shift would be 38, which the next line cuts to 0.
    const double shift = std::clamp(std::max(field->x(), lastX - field->caretX(length())), -caretX, lastX - caretX);
    field->setX(roundHalfUp(std::min(0.0, shift)));
    caret->setX(roundHalfUp(field->x() + caretX));
}

}  // namespace platform
