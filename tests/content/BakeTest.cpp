/*
 * Runs the bake command as a separate process on copies of the sources and the baked content, so
 * that tests can spoil files without touching the real ones. A test changes some sources, calls
 * `bake` and judges it by its exit status, by what it printed and by the files it left. The copied
 * content starts out up to date, so whatever gets remade is due to the test's own changes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real tool on a copy of the sources and of the baked content.
class Bake : public testing::Test {
protected:
    Bake() {
        // The parent has to exist first, since a recursive copy creates its target folder but not
        // the folders above it.
        fs::create_directories(sources);
        for (const char* folder : {"art", "data"}) {
            fs::copy(Path(ZINDYKIV_SOURCE_DIR) / folder, sources / folder, fs::copy_options::recursive);
        }
        fs::copy(contentFolder(), content, fs::copy_options::recursive);
    }

    // Whether it succeeded; what it printed is left in `said`.
    bool bake() {
        const Path log = testFolder() / "log";
        // Both output streams go to the log, errors included, because the second is redirected
        // after the first. The quotes keep folder names with spaces in one piece.
        const std::string command = fmt::format("{} --sources '{}' --output '{}' >'{}' 2>&1", ZINDYKIV_BAKE_COMMAND,
                                                sources.string(), content.string(), log.string());
        // Zero means that the shell ran and the command succeeded; anything else counts as a
        // failure.
        const int status = std::system(command.c_str());
        said = files::read(log).value_or("");
        return status == 0;
    }

    void draw(const std::string& file, const std::string& body, const std::string& size = "width='8' height='8'") {
        const std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", size, body);
        // The write returns an error if there is one, so false is success.
        ASSERT_FALSE(files::write(sources / file, svg));
    }

    const Path sources = testFolder() / "sources";
    const Path content = testFolder() / "content";
    std::string said;
};

TEST_F(Bake, FollowsItsSourcesAndRemakesOnlyWhatChanged) {
    ASSERT_TRUE(bake()) << said;
    // Nothing has changed yet, so the tool must find nothing to do and stay silent.
    EXPECT_EQ(said, "");

    draw("art/welcome/dot.svg", "<part name='star' size='8'/>");
    draw("art/images/dot.svg", "<icon name='star' size='8'/>");
    ASSERT_TRUE(bake()) << said;
    // Two drawings make three files: the atlas is a picture with a description, the image a single
    // file.
    EXPECT_EQ(said, "Baked 3 files\n");
    EXPECT_THAT(files::read(content / "atlases/welcome.xml").value(), HasSubstr("name=\"dot\""));
    EXPECT_TRUE(files::exists(content / "images/dot.png"));

    // Now the reverse: outputs must follow when their sources go. The last removal takes away an
    // output whose sources are unchanged, and that has to be noticed too.
    fs::remove(sources / "art/welcome/dot.svg");
    fs::remove(sources / "art/images/dot.svg");
    fs::remove(content / "atlases/ui.png");
    ASSERT_TRUE(bake()) << said;
    EXPECT_FALSE(files::exists(content / "images/dot.png"));
    for (const char* file : {"atlases/welcome.png", "atlases/welcome.xml", "atlases/ui.png"}) {
        // The bytes must match the content that was there before the drawings came and went.
        // Comparing inside the macro keeps a failure from printing whole pictures.
        EXPECT_TRUE(files::read(content / file) == files::read(contentFolder() / file))
            << file << " is not reproducible";
    }
}

TEST_F(Bake, ABadDrawingStopsItWithFileIdAndReason) {
    // Pairs of a drawing's body and the complaint it must cause, which names the file, then the
    // line or the picture, then the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"<rect>", "art/ui/bad.svg: line 2: "},
        {"<icon name='no-such-icon'/>", "art/ui/bad.svg: bad: there is no icon \"no-such-icon\""},
        {"<icon name='star' recolour='red:blue'/>", "art/ui/bad.svg: bad: \"red:blue\" is not a pair of colours"},
        {"<part name='nothing'/>", "art/ui/bad.svg: bad: there is no art/parts/nothing.svg"},
        {"<part name='loop'/>", "art/parts/loop.svg: bad: parts include each other"},
        {"<variant name='dot'/><rect fill='{face}'/>", "art/ui/bad.svg: dot: no value for {face}"},
        {"<variant name='luckBtn'/>", "luckBtn: the name is taken by art/ui/bad.svg"},
    };
    // This part includes itself. It lies there during all the cases, yet the others must still
    // report their own fault.
    draw("art/parts/loop.svg", "<part name='loop'/>");
    for (const auto& [body, complaint] : cases) {
        // Each body overwrites the one before, so one bad drawing is present at a time.
        draw("art/ui/bad.svg", body);
        EXPECT_FALSE(bake()) << body;
        EXPECT_THAT(said, HasSubstr(complaint));
    }
}

TEST_F(Bake, ABadRecordStopsItWithFileIdAndReason) {
    constexpr const char* ITEMS = "data/catalogue/items.txt";
    constexpr const char* WONDERS = "data/catalogue/wonders.txt";
    constexpr const char* NUMBERS = "data/strings/numbers.json";
    // Each row gives a file, the text to replace, its replacement and the complaint. The fault can
    // show up in a later record than the changed one: raising the duck, 1004, to level 9 is
    // reported at 1005, which then has the lower level. Putting "# " before the rest of a line
    // takes out one member, which leaves 6 of 7.
    const std::array<const char*, 4> cases[] = {
        {ITEMS, "| Bath Duck |", "|", "1004: expected 5 filled cells"},
        {ITEMS, "yellow ~bubbles | Bath", "# ", "1004: has 6 members instead of 7"},
        {ITEMS, "duck] level=2", "duck] levle=2", "1004: unknown setting \"levle=2\""},
        {ITEMS, "duck] level=2", "duck] level=9", "1005: items must ascend by level"},
        {ITEMS, "yellow ~bubbles", "yelow ~bubbles", "1004: there is no coat \"yelow\""},
        {ITEMS, "white ^sailor", "white ^sailer", "1004: there is no icon or prop \"sailer\""},
        {WONDERS, "count=3 range=0.65", "count=3 range=0.2", "3004: \"rangeY\" leaves no room"},
        {"data/catalogue/economy.json", "\"cost_increase\"", "\"increase\"", "cost_increase: must be a number"},
        {NUMBERS, "home_luck_number_1", "goal_copy_1", "goal_copy_1: the key is already in data/strings/goals.json"},
        {NUMBERS, "home_luck_number_1", "home_luck_number_2", "home_luck_number_2: the key is used twice"},
        {NUMBERS, "mille", "#count#", "home_luck_number_1: the two languages have different placeholders"},
        {NUMBERS, ", \"mille\"", "", "home_luck_number_1: must be ["},
        {"art/sounds/taps.json", "\"C4\"", "\"H4\"", "zindy_button_tap1: \"H4\" is not a note"},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        // The sound text is kept and written back at the end of the round, so that the next row
        // starts with a single fault of its own.
        const std::string sound = files::read(sources / file).value();
        ASSERT_FALSE(files::write(sources / file, text::replaceFirst(sound, from, to)));
        EXPECT_FALSE(bake()) << to;
        EXPECT_THAT(said, HasSubstr(fmt::format("{}: {}", file, complaint)));
        ASSERT_FALSE(files::write(sources / file, sound));
    }
}

TEST_F(Bake, OneRecordAddsAFamily) {
    std::string table = files::read(sources / "data/catalogue/items.txt").value();
    // The record goes at the end of the table, where items must ascend by level, so its level must
    // not be below the last one there.
    table += "[1900 lemon] level=50 icon=lemon hat=16,5,12\n";
    // A family needs seven members, hence seven coats, and each line has the five filled cells
    // that the table demands.
    for (const char* coat : {"-", "red", "sky", "dots ^cap", "cow", "ice", "gold"}) {
        table += fmt::format("{} | Lemon | Citron | Sour. | Acide.\n", coat);
    }
    ASSERT_FALSE(files::write(sources / "data/catalogue/items.txt", table));
    ASSERT_TRUE(bake()) << said;
    EXPECT_THAT(files::read(content / "data/config.json").value(), HasSubstr(R"("asset":"lemon")"));
    EXPECT_THAT(files::read(content / "data/facebook_object_ids_prod.json").value(), HasSubstr(R"("id":"1900")"));
    EXPECT_TRUE(files::exists(content / "assets/variations/items/lemon_f.ba"));
}

TEST_F(Bake, AnOverfullAtlasStopsItUntilItIsMended) {
    draw("art/welcome/huge.svg", "", "width='2000' height='2000'");
    // Nothing changes between the two attempts, so the second shows that a failed bake is not
    // taken for finished work.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(bake());
        EXPECT_THAT(said, HasSubstr("atlases/welcome: the pictures do not fit"));
    }
    fs::remove(sources / "art/welcome/huge.svg");
    // Removing the drawing must be enough to recover, with nothing left over from the failures.
    EXPECT_TRUE(bake()) << said;
}

TEST_F(Bake, LeavesAFolderThatIsNotItsOwnAlone) {
    fs::remove_all(content);
    ASSERT_FALSE(files::write(content / "diary.txt", "dear"));
    // The tool deletes outputs whose source is gone, so it must refuse a folder it did not fill
    // before it deletes anything there.
    EXPECT_FALSE(bake());
    EXPECT_TRUE(files::exists(content / "diary.txt"));
}

}  // namespace
}  // namespace test
