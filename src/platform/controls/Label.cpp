#include "platform/controls/Label.h"

#include <functional>

#include "platform/core/Text.h"

namespace platform {
namespace {

TextFormat standardFormat{.size = 36, .color = 0xFFFFFF, .align = Align::Left};

constexpr std::string_view ELLIPSIS = "...";
// The characters of the first start of a text that a fit lays out, a name's worth.
constexpr size_t FIRST_PROBE = 16;

using Holds = std::function<bool(size_t)>;

// The last of `low` to `high` for which `holds` is true, or `low`. It is true up to some point, and false after it.
size_t lastHolding(size_t low, size_t high, const Holds& holds) {
    while (low < high) {
        const size_t tried = low + (high - low + 1) / 2;
        if (holds(tried)) {
            low = tried;
        } else {
            high = tried - 1;
        }
    }
    return low;
}

// Of the stretches that begin at `starts` and end at `last`, the last whose start holds, or the first: its first
// and last positions. `holds` is true at their starts up to some point, and false after it.
std::pair<size_t, size_t> lastStretch(const std::vector<size_t>& starts, size_t last, const Holds& holds) {
    const size_t found =
        lastHolding(0, starts.size() - 1, [&](size_t tried) { return tried == 0 || holds(starts[tried]); });
    return {starts[found], found + 1 < starts.size() ? starts[found + 1] - 1 : last};
}

// Without the blanks, line breaks and control characters at the end, which a line may leave out of its width.
std::u32string inked(std::u32string characters) {
    while (!characters.empty() && characters.back() <= U' ') characters.pop_back();
    return characters;
}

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

// The same cut as dropping the last character until the rest and "..." fit, found by halving. Of two starts that end
// between clusters on one line, the longer is never narrower: advances do not shrink, and no kerning pair takes back
// a whole advance. A line break can make it narrower, as the blanks before it then take no room, and so can an
// accent or a selector, which may give the letter or blank before it another shape. So the cut is looked for on the
// last line whose start fits, and there in the last cluster whose start fits.
void Label::fitText(const std::string& text, double room) {
    const std::u32string characters = text::decode(text);
    const auto start = [&characters](size_t count) {
        return text::encode(std::u32string_view(characters).substr(0, count));
    };
    const auto widthOf = [this](const std::string& shown) {
        setText(shown);
        return width();
    };
    const Holds fitsCut = [&](size_t kept) { return widthOf(start(kept) + std::string(ELLIPSIS)) <= room; };
    if (characters.empty()) return setText(text);

    // A start too wide for the room is too wide in every longer one, dots or not, once the blanks at its end are
    // left out where a line break may follow them. What follows it may still kern its last letter or reshape its
    // last cluster, by less than the size.
    const bool breaks = characters.find_first_of(U"\r\n") != std::u32string::npos;
    const auto probe = [&characters, breaks](size_t count) {
        const std::u32string part = characters.substr(0, count);
        return text::encode(breaks ? inked(part) : part);
    };
    const double kerning = format().size;
    size_t tooLong = FIRST_PROBE;
    while (tooLong < characters.size() && widthOf(probe(tooLong)) <= room + kerning) tooLong *= 2;
    if (tooLong >= characters.size()) {
        if (widthOf(text) <= room) return;
        tooLong = characters.size();
    }

    std::vector<size_t> lineStarts{0};
    for (size_t index = 0; index + 1 < tooLong; ++index) {
        if (characters[index] == '\n' || characters[index] == '\r') lineStarts.push_back(index + 1);
    }
    const auto [lineBegin, lineEnd] = lastStretch(lineStarts, tooLong - 1, fitsCut);
    std::vector<size_t> clusterStarts{lineBegin};
    for (const size_t cluster : text::clusterStarts(std::u32string_view(characters).substr(0, lineEnd + 1))) {
        if (cluster > lineBegin) clusterStarts.push_back(cluster);
    }
    const auto [clusterBegin, clusterEnd] = lastStretch(clusterStarts, lineEnd, fitsCut);
    setText(start(lastHolding(clusterBegin, clusterEnd, fitsCut)) + std::string(ELLIPSIS));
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
