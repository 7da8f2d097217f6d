#pragma once

#include <vector>

#include "platform/display/Box.h"
#include "platform/display/TextFormat.h"

namespace platform {

class TextLayout;
class TextMesh;

enum class AutoSize {
    None,
    Both,         // The box is the text's size; lines break only where the text says so.
    Height,       // The box keeps its width and grows downward.
    ShrinkToFit,  // The box keeps its size, and the letters get smaller until the text fits.
};

// A text in a box, in an outline or a bitmap font. Its sizes can be read straight after any change. Text that does
// not fit overflows the box.
class TextField : public Box {
public:
    // Sized to its text.
    explicit TextField(std::string text = "", TextFormat format = {});
    // Wrapped in a box and centred vertically in it.
    TextField(double width, double height, std::string text, TextFormat format, AutoSize autoSize = AutoSize::None);
    ~TextField() override;

    // What `setText` or `setMarkup` was given.
    const std::string& text() const { return _text; }
    // Shown as it is, so it is safe for a player's name.
    void setText(const std::string& text);
    // Reads <font face= color="#RRGGBB" size=>, <br/> and XML's entities; other tags only keep their content.
    // Malformed markup is shown as plain text. Pass outside text through `escapeMarkup` before inserting it.
    void setMarkup(const std::string& markup);
    // The characters shown, without tags.
    std::string plainText() const;

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setFont(const std::string& font);
    void setFontSize(double size);
    void setColor(uint32_t color) override;
    void setAlign(Align align);
    void setLeading(double leading);

    VAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VAlign align);
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    // On by default. Lines break at blanks and hyphens, and inside a word that is wider than the box.
    void setWordWrap(bool wrap);
    // On by default: an upright, unscaled text is drawn on whole pixels, which keeps it sharp.
    void setSnapToPixels(bool snap) { change(snapToPixels, snap); }

    double width() const override;
    double height() const override;

    // The rectangle of the lines within the box.
    Rect textBounds() const;
    double textWidth() const { return textBounds().width; }
    double textHeight() const { return textBounds().height; }
    int numLines() const;
    // For a text of one line: the x of the caret before a character, and the caret position nearest to an x.
    double caretX(int index) const;
    int caretIndexAt(double x) const;

protected:
    void resized() override;
    void paint(Painter& painter) override;

private:
    template <class T>
    void reflowIfChanged(T& field, const T& value);
    void reflow();
    const TextLayout& layout() const;

    std::string _text;
    bool isMarkup = false;
    TextFormat _format;
    VAlign _verticalAlign = VAlign::Center;
    AutoSize _autoSize;
    bool _wordWrap = true;
    bool snapToPixels = true;
    mutable std::unique_ptr<TextLayout> _layout;
    std::unique_ptr<TextMesh> mesh;
};

// Markup that shows the text as it is.
std::string escapeMarkup(std::string_view text);

}  // namespace platform
