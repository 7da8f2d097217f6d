#pragma once

#include "platform/display/Container.h"

namespace platform {

struct AlertTexts {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// Names of outline fonts. An empty one stands for the first font that the app has added.
struct AlertFonts {
    std::string regular;
    std::string bold;
};

// The app's content scale: the factor from the alert's design sizes, drawn for a phone 640 pixels wide, to pixels.
using AlertScale = double (*)();

// Design sizes are pixels.
inline double designPixels() {
    return 1;
}

// A system-style alert box in the middle of the stage, over a veil that takes every other touch.
class AlertDialog : public Container {
public:
    AlertDialog(AlertTexts texts, AlertFonts fonts, double scale)
        : _texts(std::move(texts)), fonts(std::move(fonts)), scale(scale) {}
    void init() override;

    const AlertTexts& texts() const { return _texts; }

    // With the index of the button.
    Signal<int> answered;

private:
    // Each adds to the box from `top` down, and answers where it ends.
    double addText(const std::string& text, const std::string& font, double size, double top);
    double addButtons(double top);
    Ptr<DisplayObject> pressedSkin(const Rect& button) const;
    double scaled(double designSize) const;

    AlertTexts _texts;
    AlertFonts fonts;
    double scale;
    Ptr<Container> box;
};

}  // namespace platform
