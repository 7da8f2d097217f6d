#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/controls/Padding.h"
#include "platform/core/Timer.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Quad.h"

namespace platform {

// One editable line of plain text, centred vertically. Its owner gives it a width; without an explicit height it is
// as high as the line and the padding. A touch gives it the focus; a touch elsewhere, Enter, Escape or leaving the
// stage takes the focus away.
class TextInput : public Control, public KeyboardClient {
public:
    TextInput();

    const std::string& text() const { return field->text(); }
    void setText(const std::string& text);
    // Shown faintly while there is no text.
    const std::string& prompt() const { return promptField->text(); }
    void setPrompt(const std::string& prompt) { promptField->setText(prompt); }

    void setFormat(const TextFormat& format);
    // Stretched behind the text; none at first.
    void setBackground(Ptr<DisplayObject> skin);
    void setPadding(const Padding& value) { assign(padding, value, Invalid::LAYOUT); }

    void setFocus();
    void clearFocus();

    // The text has changed, by typing or by code.
    Signal<>& change = event("change");
    Signal<>& focusIn = event("focusIn");
    Signal<>& focusOut = event("focusOut");

protected:
    void draw() override;

private:
    void textEntered(const std::string& entered) override;
    void keyPressed(Key key) override;
    void focusChanged(bool gained) override;
    void onTouch(const Touch& touch);
    void onStageTouch(const Touch& touch);
    void replace(int from, int to, const std::string& inserted);
    void moveCaret(int index);
    int length() const;

    Ptr<DisplayObject> background;
    Ptr<Container> line = add<Container>();
    Ptr<Label> promptField = line->add<Label>();
    Ptr<Label> field = line->add<Label>();
    Ptr<Quad> caret = line->add<Quad>(1, 1);
    Padding padding;
    Timer blink{500ms};
    int caretIndex = 0;  // In characters.
    bool focused = false;
};

}  // namespace platform
