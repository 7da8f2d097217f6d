/*
 * Compares the baked game content with itself: prices, texts, wonder decks, draw chances, atlases
 * and pictures are read from the content folder and held against each other, with no game running.
 * The fixture parses the configuration anew for each test, and its list of picture names drives
 * both the atlas check and the comparison of pictures. A picture that cannot be read turns into
 * empty text or an empty bitmap, which then fails an expectation under its own name. The tests on
 * strings and object ids read further data files and need little or nothing of the fixture.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <set>

#include "logic/assets/CompressedPicture.h"
#include "logic/utils/ConfigRules.h"
#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace test {
namespace {

// An absent file reads as empty text, so a test can check that a picture exists by comparing with
// "".
std::string readBaked(const std::string& file) {
    return files::read(contentFolder() / file).value_or("");
}

Json readData(const std::string& name) {
    return parseJson(readBaked("data/" + name + ".json")).value();
}

class Catalogue : public testing::Test {
protected:
    // The picture names of the regulars, with their folders.
    std::vector<std::string> regulars() const {
        std::vector<std::string> names;
        for (const Json& row : items) names.push_back("items/" + toText(row["asset"]));
        for (const Json& row : wonders) {
            // The flag is the text "true" and not a boolean. A row without it is a challenge,
            // whose picture lies in another folder.
            names.push_back((row["auto_trigger"] == "true" ? "wonders/" : "challenges/") + toText(row["asset_ids"]));
        }
        return names;
    }

    // Must stay the first member: the two references below point into it, and members are
    // initialised in the order of their declaration.
    const Json config = readData("config");
    const Json& items = config["gifts"]["items"];
    const Json& wonders = config["wonders"]["list"];
};

TEST_F(Catalogue, EveryEntryAndLevelHasItsOwnWordsInBothLanguages) {
    const auto expectAllDifferent = [](const Json& rows, const std::string& key) {
        // The set starts with the empty text, so an entry without words fails in the same way as
        // one that repeats another's.
        std::set<std::string> seen = {""};
        for (const Json& row : rows) EXPECT_TRUE(seen.insert(toText(member(row, key))).second) << key << " of " << row;
    };
    // The locale is a std::string so that the keys below can be joined with +, as in "name-fr_FR".
    for (const std::string locale : {"en_US", "fr_FR"}) {
        expectAllDifferent(config["variations_details"], "name-" + locale);
        expectAllDifferent(config["variations_details"], "description-" + locale);
        expectAllDifferent(config["levels"], "title-" + locale);
    }
}

TEST_F(Catalogue, StartsCheapAndEachItemIsDearerAndBetterThanTheLast) {
    EXPECT_EQ(items[0]["reward_receiver"], 5);
    EXPECT_EQ(items[0]["cost_sender"], 40);
    EXPECT_LE(toNumber(items[2]["cost_sender"]), 150);
    for (size_t i = 1; i < items.size(); ++i) {
        for (const char* key : {"cost_sender", "reward_receiver"}) {
            // Both ends are excluded: after a cost of 40, the next item may cost 99 (2.475 times
            // as much) but neither 40 nor 100.
            const double step = toNumber(items[i][key]) / toNumber(items[i - 1][key]);
            EXPECT_TRUE(step > 1 && step < 2.5) << key << " of " << items[i]["unique_id"];
        }
    }
}

TEST_F(Catalogue, UsesEveryMotionAndDealsNoWonderBeforeItsLevel) {
    std::set<int> patterns;
    for (const Json& row : wonders) {
        patterns.insert(toInt(row["animation_id"]));
        // A deck row lists a wonder's copies by player level, with level 1 at index 0. For a
        // "level_min" of 3, the entries at 0 and 1 must be empty or zero.
        const Json& copies = member(config["wonders"]["wonders_deck"], toText(row["unique_id"]));
        for (int level = 1; level < toInt(row["level_min"]); ++level) {
            EXPECT_FALSE(truthy(element(copies, level - 1))) << row["name"];
        }
    }
    // The set is sorted and the match is exact, so this fails for a pattern that no wonder uses as
    // well as for an additional one. Number 8 is left out on purpose: the configuration rules
    // refuse it.
    EXPECT_THAT(patterns, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10));
}

// A pack's forced draws only reach as far into the rarity row as the chances of e and f together.
TEST_F(Catalogue, ThePacksForcedDrawsCanReachTheRarestVariation) {
    const double reach = toNumber(config["variations"][4]["chance"]) + toNumber(config["variations"][5]["chance"]);
    // With f at the end of the row, a "chance_f" of 0.2 covers 0.8 to 1. The reach must then
    // exceed 0.95, which leaves at least three quarters of that stretch open to a forced draw.
    for (const Json& row : config["rarity"]) EXPECT_GT(reach, 1 - toNumber(row["chance_f"]) / 4) << row;
}

TEST_F(Catalogue, RegularsAndPhoenixesAreInTheAtlasesAndOnTheAssetHost) {
    std::set<std::string> regions;
    for (const char* atlas : {"atlases/regulars_0.xml", "atlases/regulars_1.xml"}) {
        pugi::xml_document description;
        description.load_string(readBaked(atlas).c_str());
        // The names of both atlases go into one set, as a picture may be in either. An atlas that
        // fails to load adds nothing, and its pictures are then reported one by one below.
        for (pugi::xml_node region : description.document_element()) regions.insert(region.attribute("name").value());
    }
    std::vector<std::string> names = regulars();
    EXPECT_THAT(names, testing::IsSupersetOf({"items/brilliantspaceship", "items/fourleafclover", "items/whiterhino",
                                              "items/horseshoe", "wonders/zindyhero", "wonders/volcano",
                                              "wonders/zindymouse", "challenges/ghost"}))
        << "the tutorial shows these";
    for (int tier = 1; tier <= 7; ++tier) names.push_back("phoenixes/phoenix" + std::to_string(tier));
    for (const std::string& name : names) {
        EXPECT_TRUE(regions.contains(name)) << name;
        // The atlas names keep their folder, but the large pictures lie in a single one:
        // "items/whiterhino" becomes "whiterhino.png".
        EXPECT_NE(readBaked("images/collectibles_HD/" + text::split(name, "/")[1] + ".png"), "") << name;
    }
}

// The share of a coarse grid of pixels at which two pictures of any size plainly differ.
double shareThatDiffers(const Bitmap& one, const Bitmap& other) {
    constexpr int GRID = 25;
    const auto sample = [](const Bitmap& picture, int cell, int shift) {
        // Takes the middle of the cell, in proportion to the picture's size. In a width of 100 the
        // first column reads x = 2 and the last x = 98; in a width of 200 they read 4 and 196, the
        // same places of the drawing.
        const uint32_t argb = picture.pixel((2 * (cell % GRID) + 1) * picture.width / (2 * GRID),
                                            (2 * (cell / GRID) + 1) * picture.height / (2 * GRID));
        // Darkness weighted by opacity: a clear pixel gives 0 whatever its colour, opaque black
        // gives 255, and a channel of 55 at alpha 128 gives 200 * 128 / 255 = 100. The cast to int
        // matters, because the caller subtracts two samples and the unsigned result would wrap
        // around.
        return static_cast<int>((255 - (argb >> shift & 0xFF)) * (argb >> 24) / 255);  // As seen on a white card.
    };
    int count = 0;
    for (int cell = 0; cell < GRID * GRID; ++cell) {
        // One colour channel is enough to make the point count, so a change of hue at equal
        // brightness is noticed too.
        count += std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(sample(one, cell, shift) - sample(other, cell, shift)) > 50;
        });
    }
    return static_cast<double>(count) / (GRID * GRID);
}

// The limits are shares of 625 points. The two resolutions of a variation may differ at 49 points
// at most, while two members of a family must differ at 101 or more.
TEST_F(Catalogue, VariationsLookAlikeInBothResolutionsAndUnlikeTheRestOfTheirFamily) {
    const auto readLarge = [](const std::string& name) {
        const std::string file = "images/collectibles_HD/" + text::split(name, "/")[1] + ".png";
        return Bitmap::decode(readBaked(file)).value_or(Bitmap());
    };
    for (const std::string& regular : regulars()) {
        std::vector<Bitmap> family = {readLarge(regular)};
        for (const char* suffix : {"_a", "_b", "_c", "_d", "_e", "_f"}) {
            const std::string name = regular + suffix;
            const auto standard = logic::compressedPicture::decode(readBaked("assets/variations/" + name + ".ba"));
            Bitmap large = readLarge(name);
            // Asserted and not merely expected, since the decoded picture is dereferenced further
            // down.
            ASSERT_TRUE(standard && standard->height == logic::COLLECTIBLE_SIDE) << name;
            ASSERT_EQ(large.height, 2 * logic::COLLECTIBLE_SIDE) << name;
            EXPECT_LT(shareThatDiffers(*standard, large), 0.08) << name;
            // Comparing with the earlier members only still covers each pair once: the regular and
            // its six variations make 21 pairs. The picture may be moved into the family only
            // after this.
            for (const Bitmap& earlier : family) EXPECT_GT(shareThatDiffers(large, earlier), 0.16) << name;
            family.push_back(std::move(large));
        }
    }
}

TEST(Strings, CoverTheGoalsAndUpgradesInBothLanguages) {
    std::set<std::string> ids;
    for (const Json& record : readData("strings")) {
        // An id counts only if both languages have words for it, so a missing translation shows up
        // below as a missing id.
        if (truthy(record["en_US"]) && truthy(record["fr_FR"])) ids.insert(toText(record["id"]));
    }
    std::vector<std::string> needed;
    for (const Json& goal : readData("goals"))
        needed.insert(needed.end(), {toText(goal["copy"]), toText(goal["help_copy"])});
    // Needs a name of its own: the loop goes over a part of it, and before C++23 a temporary would
    // be destroyed before the first round.
    const Json upgrades = readData("upgrades");
    for (const Json& list : upgrades["upgrades"]) {
        for (const Json& upgrade : list) {
            for (const char* prefix : {"upgrade_name_", "upgrade_description_"})
                needed.push_back(prefix + toText(upgrade["id"]));
        }
    }
    // Without this, empty data files would let the loop below pass without checking anything.
    ASSERT_FALSE(needed.empty());
    for (const std::string& id : needed) EXPECT_TRUE(ids.contains(id)) << id;
}

TEST(Strings, FrenchPunctuationCannotWrapOntoALineOfItsOwn) {
    for (const Json& record : readData("strings")) {
        EXPECT_THAT(toText(record["fr_FR"]), testing::Not(testing::ContainsRegex(" [!?:;%]"))) << record["id"];
    }
}

TEST_F(Catalogue, EveryGiftHasItsOwnFacebookObjectInProductionOnly) {
    const Json production = readData("facebook_object_ids_prod");
    std::set<std::string> objects;
    for (const Json& row : production["gifts"]) objects.insert(toText(row["fb_id"]));
    // Two gifts that share an object shrink the set, so comparing the sizes finds duplicates as
    // well as missing rows.
    EXPECT_EQ(objects.size(), items.size() + config["gifts"]["challenges"].size());
    EXPECT_EQ(readData("facebook_object_ids_test")["gifts"], Json::array());
}

}  // namespace
}  // namespace test
