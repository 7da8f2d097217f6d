#pragma once

#include "platform/controls/TextInput.h"
#include "ui/utils/Views.h"

namespace ui {

// A search field, with or without a cancel button. Untouchable, it is only the picture of one. Its owner sizes it.
class SearchBar : public Control {
public:
    explicit SearchBar(bool withCancelButton = false) : withCancelButton(withCancelButton) {}
    void init() override;

    const std::string& text() const { return textInput->text(); }
    void setText(const std::string& text) { textInput->setText(text); }
    // Shown while the field is empty and has no focus.
    void setPreviewText(const std::string& text);
    void setFocus() { textInput->setFocus(); }
    void clearFocus() { textInput->clearFocus(); }
    void setTouchable(bool touchable) override;

    // The text has changed, by typing or by code.
    Signal<>& change = event("change");
    Signal<>& cancel = event("cancel");
    Signal<>& focusOut = event("focusOut");

protected:
    void draw() override;

private:
    void buildCancelButton();
    void onTextChange();
    void onFocusOut();

    bool withCancelButton;
    Ptr<SliceImage> background = addChild(Assets::get3ScaleImage("friend_searchbar_bg"));
    Ptr<Label> preview = addChild(makeLabel(L("search"), Fonts::AVENIR_ROMAN, 36, 0xBBBBBB));
    Ptr<TextInput> textInput = add<TextInput>();
    Ptr<Button> cancelButton;
};

}  // namespace ui
