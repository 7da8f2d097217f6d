/*
 * Shows a string as laid-out text and does the work only when a result is needed. The setters
 * store a value and, if it changed, drop both the layout and the mesh. The next measurement or
 * paint builds the layout again from the stored text, format and box. Sizes, line counts and caret
 * positions come from the layout, and painting turns the same layout into a mesh for one pixel
 * density.
 */
#include "platform/display/TextField.h"

#include <limits>

#include "platform/core/Text.h"
#include "platform/display/text/TextLayout.h"
#include "platform/display/text/TextMesh.h"

namespace platform {

namespace {

std::vector<TextRun> runsOf(const std::string& content, bool isMarkup, const TextFormat& format) {
    // Markup with neither sign has nothing to parse and takes the plain path. Markup that fails to
    // parse ends there too, as one run that shows its tags.
    if (isMarkup && content.find_first_of("<&") != std::string::npos) {
        if (auto runs = parseMarkup(content, format)) return std::move(*runs);
    }
    return {{text::decode(content), format}};
}

}  // namespace

TextField::TextField(std::string text, TextFormat format)
    : TextField(0, 0, std::move(text), std::move(format), AutoSize::Both) {}

TextField::TextField(double width, double height, std::string text, TextFormat format, AutoSize autoSize)
    : Box(width, height, format.color), _text(std::move(text)), _format(std::move(format)), _autoSize(autoSize) {}

TextField::~TextField() = default;

template <class T>
void TextField::reflowIfChanged(T& field, const T& value) {
    if (change(field, value)) reflow();
}

void TextField::setText(const std::string& text) {
    // The flag is compared apart from the text because one string can read in two ways: `a&lt;b`
    // shows six characters as text and three as markup. Passing the same string to the other
    // setter must still reflow.
    reflowIfChanged(isMarkup, false);
    reflowIfChanged(_text, text);
}

void TextField::setMarkup(const std::string& markup) {
    reflowIfChanged(isMarkup, true);
    reflowIfChanged(_text, markup);
}

std::string TextField::plainText() const {
    std::string plain;
    for (const TextRun& run : runsOf(_text, isMarkup, _format)) plain += text::encode(run.characters);
    return plain;
}

void TextField::setFormat(const TextFormat& format) {
    // The box keeps a colour of its own, so it is updated beside the one in the format.
    Box::setColor(format.color);
    reflowIfChanged(_format, format);
}

void TextField::setFont(const std::string& font) {
    reflowIfChanged(_format.font, font);
}

void TextField::setFontSize(double size) {
    reflowIfChanged(_format.size, size);
}

void TextField::setColor(uint32_t color) {
    Box::setColor(color);
    reflowIfChanged(_format.color, color);
}

void TextField::setAlign(Align align) {
    reflowIfChanged(_format.align, align);
}

void TextField::setLeading(double leading) {
    reflowIfChanged(_format.leading, leading);
}

void TextField::setVerticalAlign(VAlign align) {
    reflowIfChanged(_verticalAlign, align);
}

void TextField::setAutoSize(AutoSize autoSize) {
    reflowIfChanged(_autoSize, autoSize);
}

void TextField::setWordWrap(bool wrap) {
    reflowIfChanged(_wordWrap, wrap);
}

double TextField::width() const {
    return _autoSize == AutoSize::Both ? textWidth() : Box::width();
}

double TextField::height() const {
    return _autoSize == AutoSize::Both || _autoSize == AutoSize::Height ? textHeight() : Box::height();
}

Rect TextField::textBounds() const {
    return layout().bounds();
}

int TextField::numLines() const {
    return layout().numLines();
}

double TextField::caretX(int index) const {
    return layout().caretX(index);
}

int TextField::caretIndexAt(double x) const {
    return layout().caretIndexAt(x);
}

void TextField::resized() {
    reflow();
}

void TextField::reflow() {
    // Nothing is computed here. The mesh was built from the layout, so the two go together, and a
    // reference obtained from `layout` ends here.
    _layout.reset();
    mesh.reset();
}

const TextLayout& TextField::layout() const {
    if (_layout) return *_layout;
    // The layout is stored before it is finished, because `place` below needs `width` and
    // `height`, which may measure the text and so call this method again. That inner call then
    // returns at the first line instead of recursing.
    _layout = std::make_unique<TextLayout>(runsOf(_text, isMarkup, _format), _format);
    // With `Both` the width comes from the lines, so the lines cannot depend on the width.
    const bool wraps = _wordWrap && _autoSize != AutoSize::Both;
    const double maxWidth = wraps ? Box::width() : std::numeric_limits<double>::infinity();
    if (_autoSize == AutoSize::ShrinkToFit) {
        // Without wrapping the first argument is infinite, but the box's own width still goes
        // along as a limit for the letters.
        _layout->shrinkToFit(maxWidth, Box::width(), Box::height());
    } else {
        _layout->breakLines(maxWidth);
    }
    // Lines must be broken or shrunk by now: an automatic size is read from their bounds.
    _layout->place(width(), height(), _verticalAlign);
    return *_layout;
}

void TextField::paint(Painter& painter) {
    const double density = painter.sharpDensity();
    // A change of density replaces only the mesh; the layout stays as it is.
    if (!mesh || mesh->density() != density) mesh = std::make_unique<TextMesh>(layout(), density);
    if (snapToPixels) painter.snapToPixels(density);
    mesh->paint(painter);
}

std::string escapeMarkup(std::string_view text) {
    std::string markup;
    for (const char character : text) {
        // In UTF-8 the bytes of a longer character are all 0x80 or above, so none of them matches
        // a case. Quotes are replaced too, which lets the result stand inside an attribute.
        switch (character) {
            case '&':
                markup += "&amp;";
                break;
            case '<':
                markup += "&lt;";
                break;
            case '>':
                markup += "&gt;";
                break;
            case '"':
                markup += "&quot;";
                break;
            case '\'':
                markup += "&apos;";
                break;
            // XML has no way to write this character, not even as an entity.
            case '\0':
                markup += ' ';
                break;
            default:
                markup += character;
        }
    }
    return markup;
}

}  // namespace platform
