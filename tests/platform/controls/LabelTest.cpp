#include <bit>

#include "platform/controls/Label.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextLayout.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

class FittedLabels : public DisplayTest {
protected:
    // What a label shows when the last character is dropped until the rest and "..." fit.
    std::string cutOneByOne(const std::string& text, double room) {
        const auto cut = make<Label>(text, sans);
        for (size_t kept = text::length(text); kept > 0 && cut->width() > room;) {
            cut->setText(text::substring(text, 0, --kept) + "...");
        }
        return cut->text();
    }

    // The layouts that a fit makes, the one of the text it leaves included.
    TextLayout::Tally fitAndCount(const std::string& text, double room) {
        const TextLayout::Tally before = TextLayout::tally();
        label->fitText(text, room);
        label->width();
        const TextLayout::Tally& after = TextLayout::tally();
        return {after.layouts - before.layouts, after.characters - before.characters};
    }

    const TextFormat sans{"Sans", 32, 0x000000, Align::Left};
    const Ptr<Label> label = make<Label>("", sans);
};

// A name of that many characters, two in every ten of them taking two bytes.
std::string longName(size_t length) {
    std::string name;
    for (size_t index = 0; index < length; ++index) name += text::substring("Wolfgangöß", index % 10, 1);
    return name;
}

TEST_F(FittedLabels, TheCutIsTheLongestStartThatFitsWithItsDots) {
    const std::string texts[] = {
        "Ann",
        "Bartholomew",
        "Mary Ann Lee-Wright of Kent",
        "AVATAR. T.V. Wyatt, Yo-Yo Ma. WAVE",
        "Zoë Łukasz Ærøskøbing Šťastný",
        "Ame\u0301lie" + std::string(40, ' ') + "A\u0301\u0301\u0301\u0301\u0301\u0301",
        "漢字🎁かなカナ",
        // A selector narrows the wide blank before it, which the font lacks.
        "Yuki\u3000\uFE0F\u3000\uFE0FTanaka",
        "\xFF\xC3 bad \x01\x02",
        "Jo      \nAnn Lee",
        "Wwwwwwwwwwwwwwwwwww   \r\n   x\n\n  Jo Ann  ",
        "x\nWwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "Wwwwwwwwwwwwww          \nx",
        "Jo Ann ",
        " ",
        "",
    };
    for (const std::string& text : texts) {
        const double whole = make<Label>(text, sans)->width();
        // From a room where not even the dots fit, through every cut, to one that holds the whole text.
        for (double room = -1; room <= whole + 1; ++room) {
            label->fitText(text, room);
            EXPECT_EQ(label->text(), cutOneByOne(text, room)) << text << " in " << room;
        }
    }
}

TEST_F(FittedLabels, AFitLaysOutAFewTimesWhatShowsHoweverLongTheName) {
    constexpr double ROOM = 300;
    const TextLayout::Tally whole = fitAndCount(longName(10), ROOM);
    EXPECT_EQ(label->text(), longName(10));
    EXPECT_EQ(whole.layouts, 1);

    const TextLayout::Tally cut = fitAndCount(longName(2000), ROOM);
    const std::string shown = label->text();
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    const auto kept = static_cast<int64_t>(text::length(shown)) - 3;
    EXPECT_EQ(shown, cutOneByOne(longName(2000), ROOM));
    ASSERT_LE(cut.layouts, 3 * std::bit_width(static_cast<uint64_t>(kept)));
    EXPECT_LE(cut.characters, cut.layouts * 2 * (kept + 3));

    const TextLayout::Tally longer = fitAndCount(longName(10000), ROOM);
    EXPECT_EQ(label->text(), shown);
    EXPECT_EQ(longer.layouts, cut.layouts);
    EXPECT_EQ(longer.characters, cut.characters);

    EXPECT_LT(fitAndCount(std::string(10000, ' ') + "x", ROOM).characters, 1000) << "Blanks take room too";
}

}  // namespace
}  // namespace test
