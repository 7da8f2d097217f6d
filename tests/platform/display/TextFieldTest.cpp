/*
 * Checks text fields by measuring them and by looking at the pixels they put on the stage. Layout
 * cases use a small bitmap font with round numbers, so line counts, widths and ink rectangles can
 * be worked out by hand; cases on kerning, fitting, snapping and carets use the outline font Sans.
 * The fixture registers the bitmap font before a test body runs, and inkOf turns a capture into
 * one rectangle per colour.
 */
#include "platform/display/Fonts.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

// Blocks of 8 by 10 that advance by 10, on lines of 20 with the baseline at 15.
constexpr const char* BLOCKS = R"(<font><info size="10"/><common lineHeight="20" base="15"/><chars>
    <char id="32" xadvance="10"/>
    <char id="45" x="0" y="0" width="8" height="10" yoffset="5" xadvance="10"/>
    <char id="97" x="0" y="0" width="8" height="10" yoffset="5" xadvance="10"/>
    <char id="118" x="0" y="0" width="8" height="10" yoffset="5" xadvance="10"/>
</chars><kernings><kerning first="97" second="118" amount="-3"/></kernings></font>)";

class TextFields : public DisplayTest {
protected:
    TextFields() { fonts::addBitmap("Blocks", solidTexture(16, 16, 0xFFFFFFFF), BLOCKS); }

    // The rectangle around the pixels that are close to a colour.
    Rect inkOf(uint32_t color) {
        // The capture starts at the stage's origin, so the result is in stage coordinates, and ink
        // beyond 300 by 100 is not seen.
        const Bitmap picture = stage->capture({0, 0, 300, 100});
        std::optional<Rect> ink;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // White counts as background. The tolerance of 60 lets the softened edges of
                // outline glyphs count as ink too.
                if (picture.pixel(x, y) == 0xFFFFFFFF || !sameColor(picture.pixel(x, y), color, 60)) continue;
                ink = united(ink.value_or(Rect(x, y, 1, 1)), Rect(x, y, 1, 1));
            }
        }
        // With no matching pixel the rectangle is empty, which callers can test for.
        return ink.value_or(Rect{});
    }

    const TextFormat blocks{"Blocks", 10, 0xFF0000, Align::Left};
    const TextFormat sans{"Sans", 30, 0x000000, Align::Left};
};

// Five characters fit the width of 50. "aa-aaaa" breaks after the hyphen into 30 and 40, eleven
// letters split 5, 5 and 1, and "\r\n" is one break, so "a\r\n\na\n" has four lines, the last
// empty. Blanks at a break add no width, but the one ending "a " does: 20. Kerning makes "av" 10 +
// 10 - 3 = 17.
TEST_F(TextFields, LinesBreakAtBlanksHyphensAndInsideOverlongWords) {
    const struct {
        const char* text;
        int lines;
        double width;
    } cases[] = {
        {"", 1, 0},         {"aa aa", 1, 50},       {"aaa aaaa", 2, 40},   {"aaaaa   a", 2, 50},
        {"aa-aaaa", 2, 40}, {"aaaaaaaaaaa", 3, 50}, {"a\r\n\na\n", 4, 10}, {"av", 1, 17},
        {"a ", 1, 20},
    };
    const auto field = make<TextField>(50, 0, "", blocks, AutoSize::Height);
    field->setLeading(-4);
    for (const auto& [text, lines, width] : cases) {
        field->setText(text);
        EXPECT_EQ(field->numLines(), lines) << text;
        EXPECT_EQ(field->textWidth(), width) << text;
        EXPECT_EQ(field->height(), lines * 16 + 4) << text;
        EXPECT_EQ(field->width(), 50);
    }
}

TEST_F(TextFields, BothAlignmentsPlaceTheInk) {
    const auto field = stage->add<TextField>(200, 80, "aa", blocks);
    // The default is the vertical middle: (80 - 20) / 2 = 30, plus the glyph's offset of 5. Ink is
    // 18 wide, as the last glyph fills 8 of its 10.
    EXPECT_EQ(inkOf(0xFF0000), (Rect{0, 35, 18, 10}));
    field->setAlign(Align::Right);
    field->setVerticalAlign(VAlign::Bottom);
    field->setColor(0x0000FF);
    EXPECT_EQ(inkOf(0x0000FF), (Rect{180, 65, 18, 10}));
    field->setAlign(Align::Center);
    field->setVerticalAlign(VAlign::Top);
    field->setFontSize(20);
    // Size 20 doubles the font: the text is 40 wide, so it starts at (200 - 40) / 2 = 80, and the
    // offset becomes 10.
    EXPECT_EQ(inkOf(0x0000FF), (Rect{80, 10, 36, 20}));
}

TEST_F(TextFields, ItSizesItselfOrShrinksToFit) {
    const auto field = make<TextField>("To be or not", sans);
    const double natural = field->width();
    // A width equal to the natural one must not wrap through rounding.
    EXPECT_EQ(make<TextField>(natural, 0, "To be or not", sans)->numLines(), 1);
    EXPECT_LT(make<TextField>("AV", sans)->width(),
              make<TextField>("A", sans)->width() + make<TextField>("V", sans)->width() - 1);

    field->setAutoSize(AutoSize::ShrinkToFit);
    field->setSize(60, 200);
    field->setText("Extraordinary");
    EXPECT_EQ(field->numLines(), 1);
    // That is 57 to 60: the text nearly fills the width without passing it.
    EXPECT_NEAR(field->textWidth(), 58.5, 1.5);
    field->setSize(400, 200);
    // Given room again, the text returns to its nominal size and grows no further.
    EXPECT_EQ(field->textWidth(), make<TextField>("Extraordinary", sans)->width());
}

TEST_F(TextFields, MarkupStylesRunsAndWhatIsMalformedShowsAsItIs) {
    const auto field = stage->add<TextField>("", blocks);
    field->setMarkup("a<br><font color='#0000FF' size='20'>a<font face='Sans' color='0x00FF00'>H</font></font>");
    EXPECT_EQ(inkOf(0xFF0000), (Rect{0, 5, 8, 10}));
    // The second line starts at 20, and its doubled offset of 10 puts the ink at 30 to 50. The
    // nested Sans letter also ends at 50, since runs share a baseline.
    EXPECT_EQ(inkOf(0x0000FF), (Rect{0, 30, 16, 20}));
    EXPECT_EQ(inkOf(0x00FF00).bottom(), 50);

    const std::string name = "<font size='90'>Tom & \"Jerry\"</font>";
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b> <i>b</i>&lt;", "a b<"}, {"R & D", "R & D"},         {"1 < 2", "1 < 2"},
        {"<font>open", "<font>open"},      {escapeMarkup(name), name},
    };
    for (const auto& [markup, shown] : cases) {
        field->setMarkup(markup);
        EXPECT_EQ(field->plainText(), shown);
    }
    // Plain text is never parsed: the tag stays visible, and the height of 20 shows that its size
    // was not applied.
    field->setText(name);
    EXPECT_EQ(field->plainText(), name);
    EXPECT_EQ(field->height(), 20);
}

TEST_F(TextFields, MissingGlyphsUnknownFontsAndBadBytesStillShow) {
    EXPECT_FALSE(fonts::addOutline("Broken", "not a font"));
    EXPECT_FALSE(fonts::addBitmap("Broken", solidTexture(1, 1, 0), "<font"));
    const auto field = stage->add<TextField>("É", TextFormat{"Broken", 30});
    const Rect ink = inkOf(0);
    EXPECT_FALSE(ink.empty());
    field->setFont("Blocks");
    // A font without the glyph and a name with no font must draw the same substitute.
    EXPECT_EQ(inkOf(0), ink);
    // Holds bytes that are not valid UTF-8 and a control character; ink past 100 shows that
    // drawing goes on after them.
    field->setText("\xFF\xC3 🎁 漢 \x01 End");
    EXPECT_GT(inkOf(0).right(), 100);
}

TEST_F(TextFields, SnappingKeepsItSharpAtAnyPosition) {
    const auto field = stage->add<TextField>("Hill", sans);
    const Bitmap sharp = stage->capture({0, 0, 80, 40});
    field->setPosition(0.4, 0.4);
    EXPECT_TRUE(stage->capture({0, 0, 80, 40}).pixels == sharp.pixels);
    field->setSnapToPixels(false);
    EXPECT_FALSE(stage->capture({0, 0, 80, 40}).pixels == sharp.pixels);
}

TEST_F(TextFields, ItSurvivesTheGlyphPageFillingUp) {
    const auto field = stage->add<TextField>("Hill", sans);
    const Rect ink = inkOf(0);
    const auto giant = stage->add<TextField>("ABCDEFGHIJKLMNOP", TextFormat{"Sans", 900});
    stage->batch();
    giant->removeFromParent();
    EXPECT_EQ(inkOf(0), ink);
    // One step from black alters the field, yet inkOf still takes it for black.
    field->setColor(0x000001);
    EXPECT_EQ(inkOf(0), ink);
}

TEST_F(TextFields, CaretsLieBetweenCharacters) {
    const auto field = make<TextField>("fié", sans);
    // Indices count characters, not bytes: "é" is two bytes in UTF-8, but the last caret is 3. One
    // pixel right of a caret still belongs to it.
    for (int index = 0; index <= 3; ++index) EXPECT_EQ(field->caretIndexAt(field->caretX(index) + 1), index);
    EXPECT_NEAR(field->caretX(3), field->width(), 1);
}

}  // namespace
}  // namespace test
