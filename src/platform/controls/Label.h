#pragma once

#include "platform/display/TextField.h"

namespace platform {

// A text that is as large as its letters until it is given a width; from then on it wraps and grows downward.
// As in any text field, `setText` is plain, `setMarkup` is rich, and the size can be read straight after either.
class Label : public TextField {
public:
    explicit Label(std::string text = "", TextFormat format = defaultFormat());

    // For every control that is given no format. The app sets it once its fonts are in.
    static const TextFormat& defaultFormat();
    static void setDefaultFormat(const TextFormat& format);

    // Shows the text whole if it is at most `room` wide, and otherwise its longest start that fits followed by
    // "...", or only "..." when none does. However long the text, it lays out only a few times what can show.
    void fitText(const std::string& text, double room);

    void setWidth(double width) override;
    // Fixes the box, with the text at its top.
    void setHeight(double height) override;
};

// Makes labels of one format: `addChild(factory("Hello"))`. It also serves wherever a control asks for a format.
struct LabelFactory {
    TextFormat format;

    Ptr<Label> operator()(std::string text = "") const { return make<Label>(std::move(text), format); }
    operator const TextFormat&() const { return format; }
};

}  // namespace platform
