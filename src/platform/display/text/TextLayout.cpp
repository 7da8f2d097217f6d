/*
 * Lays out styled runs as lines of positioned glyphs. The constructor shapes the text once;
 * breakLines or shrinkToFit then divides the glyphs into lines and measures them, and place gives
 * each glyph its pen. The caret methods read those pens, so they must come after place. Glyph
 * indices count characters of the cleaned text across all runs, in which a "\r\n" is one
 * character.
 */
#include "platform/display/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Fonts.h"

namespace platform {

namespace {

// Sums of advances are not exact, and a text must fit its own measured size.
constexpr double SLACK = 1e-6;

TextLayout::Tally madeSoFar;

// Makes every line end a "\n", and every other control character a blank.
std::u32string printable(std::u32string_view characters) {
    std::u32string result;
    for (size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        // Only the "\r" is skipped here; the next round writes the "\n", so the pair makes one
        // line end.
        if (characters.substr(index).starts_with(U"\r\n")) continue;
        result += character == '\r' || character == '\n' ? U'\n' : std::max(character, U' ');
    }
    return result;
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextFormat& format) : format(format) {
    for (const TextRun& run : runs) addRun(run);
    ++madeSoFar.layouts;
    madeSoFar.characters += numCharacters;
}

const TextLayout::Tally& TextLayout::tally() {
    return madeSoFar;
}

// Shapes each stretch that one font covers.
void TextLayout::addRun(const TextRun& run) {
    const Ptr<Font> preferred = fonts::find(run.format.font);
    // Without a font the run adds neither glyphs nor characters, and later indices do not count
    // it.
    if (!preferred) return;
    const std::u32string characters = printable(run.characters);
    // Each round handles one stretch, and `end` starts one past `begin` so that it is never empty.
    // In one font, "ab\ncd" gives "ab", the line end and "cd".
    for (size_t begin = 0, end = 1; begin < characters.size(); begin = end++) {
        if (characters[begin] == '\n') {
            _glyphs.push_back({preferred, 0, U'\n', numCharacters++, run.format.size});
            continue;
        }
        const Ptr<Font> font = fonts::covering(characters[begin], preferred);
        while (end < characters.size() && characters[end] != '\n' &&
               fonts::covering(characters[end], preferred) == font) {
            ++end;
        }
        addShaped(std::u32string_view(characters).substr(begin, end - begin), font, run.format);
    }
}

void TextLayout::addShaped(std::u32string_view characters, const Ptr<Font>& font, const TextFormat& runFormat) {
    const double size = runFormat.size;
    for (const Font::Glyph& glyph : font->shape(characters)) {
        // The shaper counts from the start of the stretch, so the characters before it are added.
        // That is why numCharacters grows only after the loop.
        _glyphs.push_back({font, glyph.id, characters[glyph.character],
                           numCharacters + static_cast<int>(glyph.character), size, runFormat.color,
                           glyph.advance * size, glyph.offset * size});
    }
    numCharacters += static_cast<int>(characters.size());
}

// Starts afresh and leaves the glyphs as they are, so it can be called again with another width.
void TextLayout::breakLines(double maxWidth) {
    lines.clear();
    splitsAWord = false;
    size_t begin = 0;
    while (begin < _glyphs.size()) {
        const size_t end = endOfLine(begin, maxWidth);
        lines.push_back(measured(std::exchange(begin, end), end));
    }
    // An empty text, or one that ends in a line end, gets a last line without glyphs, where a
    // caret can stand. "a\n" thus has two lines.
    if (_glyphs.empty() || _glyphs.back().character == '\n') lines.push_back(measured(begin, begin));

    double width = 0;
    // Leading counts only between lines: two lines of 12 with a leading of 3 give -3 + 15 + 15 =
    // 27.
    double height = -format.leading;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.ascent + line.descent + format.leading;
    }
    _bounds = {0, 0, std::max(0.0, std::ceil(width - SLACK)), std::max(0.0, std::ceil(height - SLACK))};
}

// Returns the index after the line's last glyph. With advances of 10 and a width of 35, "ab cd"
// overflows at "c" and goes back to the break after the blank, so the line is "ab ". A line takes
// at least one glyph however narrow the width, or breakLines would not end.
size_t TextLayout::endOfLine(size_t begin, double maxWidth) {
    double width = 0;
    size_t lastBreak = begin;
    for (size_t index = begin; index < _glyphs.size(); ++index) {
        const Glyph& glyph = _glyphs[index];
        if (glyph.character == '\n') return index + 1;
        width += glyph.advance;
        // Blanks may hang over the edge, and a mark stays with its letter.
        if (width > maxWidth + SLACK && index > begin && glyph.character != ' ' && glyph.advance > 0) {
            // No break was found since the line began, so the word is cut at this glyph, and
            // shrinkToFit learns of it.
            splitsAWord |= lastBreak == begin;
            return lastBreak == begin ? index : lastBreak;
        }
        // A hyphen at the start of a line or after a blank, as in "-5", is no place to break.
        const bool isHyphen = glyph.character == '-' && index > begin && _glyphs[index - 1].character != ' ';
        if (glyph.character == ' ' || isHyphen) lastBreak = index + 1;
    }
    return _glyphs.size();
}

TextLayout::Line TextLayout::measured(size_t begin, size_t end) const {
    Line line{begin, end};
    const auto makeRoomFor = [&line](const Font& font, double size) {
        line.ascent = std::max(line.ascent, font.ascent() * size);
        line.descent = std::max(line.descent, font.descent() * size);
    };
    // A line without glyphs takes its height from the layout's own format.
    if (const auto font = begin == end ? fonts::find(format.font) : nullptr) makeRoomFor(*font, format.size);

    // Blanks count at the end of the text, where something may follow, but not where a line is broken.
    const bool isLast = end == _glyphs.size();
    double pen = 0;
    for (size_t index = begin; index < end; ++index) {
        const Glyph& glyph = _glyphs[index];
        makeRoomFor(*glyph.font, glyph.size);
        pen += glyph.advance;
        // The pen moves over blanks, but the width follows only at visible characters, so a broken
        // line "ab " measures as "ab" and aligns by its letters.
        if (isLast || glyph.character > ' ') line.width = pen;
    }
    return line;
}

void TextLayout::shrinkToFit(double maxWidth, double boxWidth, double boxHeight) {
    constexpr double SMALLEST_SIZE = 6;
    constexpr double STEP = 0.96;
    breakLines(maxWidth);
    const auto overflows = [&] {
        // The bounds are whole numbers, so the box is rounded up as well: a text 100 wide fits a
        // box of 99.5.
        return splitsAWord || _bounds.width > std::ceil(boxWidth) || _bounds.height > std::ceil(boxHeight);
    };
    // Stops before a step would go below the smallest size, even if the text still overflows. An
    // infinite size would never shrink, and the loop would not end.
    while (overflows() && format.size * STEP >= SMALLEST_SIZE && std::isfinite(format.size)) {
        scaleBy(STEP);
        breakLines(maxWidth);
    }
}

// Advances and offsets are proportional to the size, so no new shaping is needed. Lines and bounds
// are out of date until breakLines runs again.
void TextLayout::scaleBy(double factor) {
    format.size *= factor;
    format.leading *= factor;
    for (Glyph& glyph : _glyphs) {
        glyph.size *= factor;
        glyph.advance *= factor;
        glyph.offset = glyph.offset * factor;
    }
}

void TextLayout::place(double boxWidth, double boxHeight, VAlign verticalAlign) {
    _bounds.x = (boxWidth - _bounds.width) * alignedShare(format.align);
    _bounds.y = (boxHeight - _bounds.height) * alignedShare(verticalAlign);
    double top = _bounds.y;
    for (const Line& line : lines) {
        // Each line is aligned by its own width: a line of 60 in a box of 100 starts at 20 when
        // the share is 0.5. The pen stands on the baseline, and a glyph's own offset is not in it.
        Point pen{(boxWidth - line.width) * alignedShare(format.align), top + line.ascent};
        for (size_t index = line.begin; index < line.end; ++index) {
            _glyphs[index].pen = pen;
            pen.x += _glyphs[index].advance;
        }
        top += line.ascent + line.descent + format.leading;
    }
}

double TextLayout::caretX(int index) const {
    if (_glyphs.empty()) return _bounds.x;
    // An index inside a glyph that stands for several characters moves on to the next glyph. Past
    // the last glyph, the caret stands at its right edge.
    const auto next = std::ranges::find_if(_glyphs, [index](const Glyph& glyph) { return glyph.index >= index; });
    return next == _glyphs.end() ? _glyphs.back().pen.x + _glyphs.back().advance : next->pen.x;
}

int TextLayout::caretIndexAt(double x) const {
    // The middle of a glyph decides: with a pen at 10 and an advance of 8, 13 falls before it and
    // 15 after it. Glyphs without an advance are passed over, so the caret does not come between a
    // letter and its mark.
    const auto next = std::ranges::find_if(
        _glyphs, [x](const Glyph& glyph) { return glyph.advance > 0 && x < glyph.pen.x + glyph.advance / 2; });
    return next == _glyphs.end() ? numCharacters : next->index;
}

}  // namespace platform
