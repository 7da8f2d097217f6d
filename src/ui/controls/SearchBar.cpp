/*
 * Handles the text field, its preview label and the optional cancel button. The preview gives way
 * when the field gets the focus or a text, and comes back when the focus leaves an empty field.
 * The field's own events are passed on as the bar's signals once the preview is up to date.
 */
#include "ui/controls/SearchBar.h"

namespace ui {

namespace {

constexpr int MARGIN = 20;  // Design pixels.

}  // namespace

void SearchBar::init() {
    background->setX(byCs(MARGIN));
    preview->setX(background->x() + byCs(80));

    textInput->setX(preview->x());
    textInput->setFormat(Assets::getLabelFactory(Fonts::AVENIR_ROMAN, 36, Colors::BLACK, Align::Left));
    textInput->change.add(this, &SearchBar::onTextChange);
    textInput->focusIn.add(this, [this] { preview->setVisible(false); });
    textInput->focusOut.add(this, &SearchBar::onFocusOut);

    if (withCancelButton) buildCancelButton();
}

void SearchBar::buildCancelButton() {
    cancelButton = addChild(makeTintedButton("friend_searchcancel_bg", Colors::WHITE, 0xADADAD));
    cancelButton->setSize(byCs(190), background->height());
    cancelButton->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_ROMAN, 36));
    cancelButton->setLabel(L("button_cancel"));
    cancelButton->triggered.add(playTapSound);
    cancelButton->triggered.add(this, [this] { cancel.dispatch(); });
}

void SearchBar::setPreviewText(const std::string& text) {
    preview->setText(text);
    invalidate(Invalid::SIZE);
}

void SearchBar::setTouchable(bool touchable) {
    Control::setTouchable(touchable);
    // The preview and the background stay, which leaves the picture of a field.
    textInput->setVisible(touchable);
}

void SearchBar::onTextChange() {
    // A text set by code brings no focusIn, so the preview has to be hidden here as well.
    if (!text().empty()) preview->setVisible(false);
    change.dispatch();
}

void SearchBar::onFocusOut() {
    if (text().empty()) preview->setVisible(true);
    focusOut.dispatch();
}

void SearchBar::draw() {
    if (!isInvalid(Invalid::SIZE)) return;
    const double roomForButton = cancelButton ? cancelButton->width() + byCs(MARGIN) : 0;
    background->setWidth(width() - byCs(2 * MARGIN) - roomForButton);
    centerY(*background, height() / 2);
    centerY(*preview, height() / 2);
    textInput->setY(background->y());
    // The field's x counts from the bar's edge, not the background's, so the field ends one margin
    // before the background does.
    textInput->setSize(background->width() - textInput->x(), background->height());

    if (!cancelButton) return;
    // At one screen pixel to a design pixel, a bar of 640 with the button has a background of 640
    // - 40 - 210 = 390, and the button runs from 430 to 620.
    placeRightOf(*cancelButton, *background, byCs(MARGIN));
    cancelButton->setY(background->y());
}

}  // namespace ui
