/*
 * Runs a row of buttons either as plain buttons or as tabs. The selected tab is the one that is
 * disabled, and no other record of the selection is kept: select writes it, and toggleState reads
 * it back. Locking is separate, held in lockedButtons; it changes a button's look and makes onTap
 * ignore it in a bar of tabs, while select from code still works.
 */
#include "ui/controls/TopButtons.h"

#include "ui/controls/Badge.h"

namespace ui {

TopButtons::TopButtons(const std::vector<std::string>& labels, LabelColors labelColors, std::string textureBaseName,
                       std::vector<Callback<>> callbacks, bool areToggles, bool useGreyMask)
    : labelColors(labelColors),
      textureBaseName(std::move(textureBaseName)),
      callbacks(std::move(callbacks)),
      areToggles(areToggles),
      background(addChild(Assets::getImage(useGreyMask ? "top_btns_greyMask" : "top_btns_mask"))) {
    setMeasuredSize(sW(), byCs(HEIGHT));
    for (const std::string& label : labels) {
        btns.push_back(add<Button>());
        btns.back()->setLabel(label);
    }
}

void TopButtons::init() {
    for (int index = 0; index < numButtons(); ++index) {
        const bool atAnEnd = index == 0 || index == numButtons() - 1;
        btns[index]->setPadding(Padding::symmetric(byCs(atAnEnd ? 12 : 6), 0));
        btns[index]->setIconPosition(IconPosition::Right);
        btns[index]->triggered.add(this, [this, index] { onTap(index); });
        dress(index, false);
    }
}

void TopButtons::dress(int index, bool locked) {
    // The last button is tested first, so a lone button gets "_right". Three buttons get "_left",
    // "_middle" and "_right".
    const std::string position = index == numButtons() - 1 ? "_right" : index == 0 ? "_left" : "_middle";
    const auto setLook = [&](ButtonState state, const char* skin, uint32_t color) {
        // A locked button has the "_disabled" skin in all three states. Only the label's colour
        // still shows that it is selected.
        btns[index]->setSkin(state, Assets::get3ScaleImage(textureBaseName + position + (locked ? "_disabled" : skin)));
        btns[index]->setLabelFormat(state, Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 29, color));
    };
    setLook(ButtonState::Up, "_off", locked ? labelColors.locked : labelColors.off);
    setLook(ButtonState::Down, "_on", locked ? labelColors.locked : labelColors.on);
    // The selected tab is a disabled button.
    setLook(ButtonState::Disabled, "_on", labelColors.on);
}

void TopButtons::select(int index) {
    // A disabled button is selected already, so its callback is skipped. The callback runs before
    // the buttons change, and toggleState still gives the former tab during it.
    if (btns.at(index)->isEnabled()) callbacks.at(index)();
    for (int other = 0; other < numButtons(); ++other) btns[other]->setEnabled(other != index);
}

int TopButtons::toggleState() const {
    // With the second of three tabs selected, the search stops at index 1 and the result is 2.
    // Before the first select all buttons are enabled, and the result is -1.
    const auto selected = std::ranges::find(btns, false, &Button::isEnabled);
    return selected == btns.end() ? -1 : static_cast<int>(selected - btns.begin()) + 1;
}

void TopButtons::lockBtn(int index, bool locked) {
    // insert and erase tell whether the set has changed, so the skins are made anew only when the
    // lock really changes.
    const bool changed = locked ? lockedButtons.insert(index).second : lockedButtons.erase(index) > 0;
    if (changed) dress(index, locked);
}

void TopButtons::setBadge(int index, int value) {
    const auto badge = make<Badge>();
    badge->setPaddingLeft(byCs(8));
    badge->setValue(value);
    btns.at(index)->setIcon(badge);
}

void TopButtons::onTap(int index) {
    if (!areToggles) {
        callbacks.at(index)();
    } else if (!lockedButtons.contains(index)) {
        select(index);
    }
}

void TopButtons::draw() {
    background->setY(std::floor(height() / 2) - 1);
    background->setSize(width(), height() / 2 + byCs(10));

    const double buttonWidth = std::trunc(std::min(sW(), byCs(600)) / numButtons());
    // Widths and the start are cut to whole pixels, and the row is centred. A bar and stage of 640
    // with three buttons, at one screen pixel to a design pixel, give a width of 200 and x of 20,
    // 220 and 420.
    double x = std::trunc((width() - buttonWidth * numButtons()) / 2);
    for (const auto& button : btns) {
        button->setX(x);
        button->setSize(buttonWidth, height());
        x += buttonWidth;
    }
}

}  // namespace ui
