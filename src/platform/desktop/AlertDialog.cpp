/*
 * Builds the whole alert once, in `init`, from the top down: each helper places its part at the
 * given `top` and answers where it ends, which becomes the next one's `top`. Only then is the
 * height known that the background and the centring need. A pressed button dispatches its index
 * through `answered`; closing the dialog is left to the listener.
 */
#include "platform/desktop/AlertDialog.h"

#include "platform/controls/Controls.h"
#include "platform/display/RoundedRect.h"

namespace platform {
namespace {

// Design sizes, as on a phone 640 pixels wide.
constexpr double BOX_WIDTH = 540;
constexpr double MARGIN = 36;
constexpr double CORNER_RADIUS = 26;
constexpr double BUTTON_HEIGHT = 88;
constexpr double TITLE_SIZE = 34;
constexpr double MESSAGE_SIZE = 27;
constexpr double TITLE_GAP = 10;
constexpr double MAX_TEXT_HEIGHT = 440;

constexpr uint32_t BOX_COLOR = 0xF7F7F8;
constexpr uint32_t PRESSED_COLOR = 0xE0E0E3;
constexpr uint32_t LINE_COLOR = 0xCFCFD4;
constexpr uint32_t TEXT_COLOR = 0x1C1C1E;
constexpr uint32_t BUTTON_TEXT_COLOR = 0x0A74E8;
constexpr double VEIL_ALPHA = 0.4;

}  // namespace

void AlertDialog::init() {
    const Stage& screen = Stage::current();
    add<Quad>(screen.width(), screen.height(), 0x000000)->setAlpha(VEIL_ALPHA);

    box = add<Container>();
    double bottom = addText(_texts.title, fonts.bold, TITLE_SIZE, scaled(MARGIN));
    // The gap only separates two texts; with one of them missing it would be stray space.
    if (!_texts.title.empty() && !_texts.message.empty()) bottom += scaled(TITLE_GAP);
    bottom = addText(_texts.message, fonts.regular, MESSAGE_SIZE, bottom);
    bottom = addButtons(bottom + scaled(MARGIN));
    // Made last, when its height is known, but inserted at index 0 so that it lies behind the
    // texts and buttons.
    box->addChildAt(make<RoundedRect>(scaled(BOX_WIDTH), bottom, scaled(CORNER_RADIUS), BOX_COLOR), 0);
    box->setPosition(roundHalfUp((screen.width() - scaled(BOX_WIDTH)) / 2),
                     roundHalfUp((screen.height() - bottom) / 2));

    Tween::from(this, 0.15, {prop::alpha(0)});
}

double AlertDialog::scaled(double designSize) const {
    // Rounds each size by itself, so that edges fall on whole pixels at any scale.
    return roundHalfUp(designSize * scale);
}

double AlertDialog::addText(const std::string& text, const std::string& font, double size, double top) {
    if (text.empty()) return top;
    const auto label = box->add<Label>(text, TextFormat{font, scaled(size), TEXT_COLOR});
    label->setPosition(scaled(MARGIN), top);
    label->setWidth(scaled(BOX_WIDTH) - 2 * scaled(MARGIN));
    // Text within the limit keeps its natural height; only longer text is fixed at the limit and
    // shrunk.
    if (label->height() > scaled(MAX_TEXT_HEIGHT)) {
        label->setHeight(scaled(MAX_TEXT_HEIGHT));
        label->setAutoSize(AutoSize::ShrinkToFit);
    }
    return top + roundHalfUp(label->height());
}

double AlertDialog::addButtons(double top) {
    const int count = static_cast<int>(_texts.buttons.size());
    // Rounds the edges, not the widths, so that neighbours meet without a gap: two buttons in a
    // box of 541 get 271 and 270.
    const auto edge = [&](int index) { return roundHalfUp(scaled(BOX_WIDTH) * index / count); };
    for (int index = 0; index < count; ++index) {
        const Rect area{edge(index), top, edge(index + 1) - edge(index), scaled(BUTTON_HEIGHT)};
        const auto button = box->add<Button>(nullptr, pressedSkin(area));
        button->setPosition(area.x, area.y);
        button->setSize(area.width, area.height);
        button->setPadding(Padding::symmetric(scaled(MARGIN / 3), scaled(MARGIN / 6)));
        button->setLabelFormat({fonts.regular, scaled(TITLE_SIZE), BUTTON_TEXT_COLOR});
        button->setLabel(_texts.buttons[index]);
        button->triggered.add(this, [this, index] { answered.dispatch(index); });
        if (index > 0) box->add<Quad>(1, area.height, LINE_COLOR)->setPosition(area.x, top);
    }
    // Added after the buttons, so that a pressed skin does not cover it.
    box->add<Quad>(scaled(BOX_WIDTH), 1, LINE_COLOR)->setY(top);
    return top + scaled(BUTTON_HEIGHT);
}

// The button's share of a darker box, so that it has the box's rounded corners.
Ptr<DisplayObject> AlertDialog::pressedSkin(const Rect& button) const {
    // Shifting the box by the button's position lines it up with the real one, and the clip leaves
    // only the button's part. For the right one of two buttons in a box of 540, it moves 270 to
    // the left and shows its right half.
    const auto skin = make<Container>();
    skin->add<RoundedRect>(scaled(BOX_WIDTH), button.bottom(), scaled(CORNER_RADIUS), PRESSED_COLOR)
        ->setPosition(-button.x, -button.y);
    skin->setClipRect({0, 0, button.width, button.height});
    return skin;
}

}  // namespace platform
