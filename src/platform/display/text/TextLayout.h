#pragma once

#include "platform/display/text/Font.h"
#include "platform/display/text/Markup.h"

namespace platform {

// Shaped text, broken into lines and placed in a box.
class TextLayout {
public:
    struct Glyph {
        Ptr<Font> font;
        uint32_t id = 0;
        char32_t character = 0;
        int index = 0;
        double size = 0;
        uint32_t color = 0;
        double advance = 0;
        Point offset;
        Point pen;  // On the baseline; set by `place`.
    };

    // Every layout made so far, and the characters shaped for them: what a change of text costs.
    struct Tally {
        int64_t layouts = 0;
        int64_t characters = 0;
    };
    static const Tally& tally();

    // `format` gives the leading and the alignment, and the height of an empty line.
    TextLayout(const std::vector<TextRun>& runs, const TextFormat& format);

    void breakLines(double maxWidth);
    // Breaks the lines at the largest size that fits the box and splits no word.
    void shrinkToFit(double maxWidth, double boxWidth, double boxHeight);
    void place(double boxWidth, double boxHeight, VAlign verticalAlign);

    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    int numLines() const { return static_cast<int>(lines.size()); }
    // Its size is known after breaking, in whole pixels; its position after `place`.
    const Rect& bounds() const { return _bounds; }
    double caretX(int index) const;
    int caretIndexAt(double x) const;

private:
    struct Line {
        size_t begin;
        size_t end;
        double width = 0;
        double ascent = 0;
        double descent = 0;
    };

    void addRun(const TextRun& run);
    void addShaped(std::u32string_view characters, const Ptr<Font>& font, const TextFormat& runFormat);
    size_t endOfLine(size_t begin, double maxWidth);
    Line measured(size_t begin, size_t end) const;
    void scaleBy(double factor);

    TextFormat format;
    std::vector<Glyph> _glyphs;
    std::vector<Line> lines;
    Rect _bounds;
    int numCharacters = 0;
    bool splitsAWord = false;
};

}  // namespace platform
