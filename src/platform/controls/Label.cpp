#include "platform/controls/Label.h"

namespace platform {
namespace {

TextFormat standardFormat{.size = 36, .color = 0xFFFFFF, .align = Align::Left};

}  // namespace

Label::Label(std::string text, TextFormat format) : TextField(std::move(text), std::move(format)) {
    setVerticalAlign(VAlign::Top);
}

const TextFormat& Label::defaultFormat() {
    return standardFormat;
}

void Label::setDefaultFormat(const TextFormat& format) {
    standardFormat = format;
}

void Label::setWidth(double width) {
    if (autoSize() == AutoSize::Both) setAutoSize(AutoSize::Height);
    TextField::setWidth(width);
}

void Label::setHeight(double height) {
    if (autoSize() == AutoSize::Both) setWidth(width());
    if (autoSize() == AutoSize::Height) setAutoSize(AutoSize::None);
    TextField::setHeight(height);
}

}  // namespace platform
