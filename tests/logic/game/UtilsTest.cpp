/*
 * Checks the helpers that write, read and shorten numbers, the seeded generator, the choice of
 * environment and the trimming of JSON. Most cases walk a table of inputs and expected results,
 * picked at the edges of rounding, scale and grammar. Where words are needed, the localization
 * must be initialized first, and the device's locale set before that.
 */
#include <gtest/gtest.h>

#include "logic/AppConstants.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/utils/JSONUtils.h"
#include "logic/utils/Rndm.h"
#include "logic/utils/StringUtil.h"
#include "support/Runtime.h"

namespace test {

using namespace logic;

namespace {

using Utils = RuntimeTest;

TEST_F(Utils, LargeNumbersTakeTheirShortForm) {
    LocalizationManager::init();
    struct Case {
        double value;
        const char* number;
        int scale;
    };
    // The scale counts the thousands divided out and ends at 8, so 2.5e27 reads 2500 there. 999.5
    // rounds to 1,000 and moves up a scale, but 999,999 has its scale chosen before rounding and
    // reads 1000.
    const Case cases[] = {{0, "0", 0},          {999, "999", 0},    {999.5, "1", 1},
                          {1125, "1.13", 1},    {1500, "1.50", 1},  {999'994, "999.99", 1},
                          {999'999, "1000", 1}, {1e6, "1", 2},      {123'456'789, "123.46", 2},
                          {1e20, "100", 6},     {1e21, "1", 7},     {2.5e22, "25", 7},
                          {1e24, "1", 8},       {2.5e27, "2500", 8}};
    for (const auto& [value, number, scale] : cases) {
        const std::string word = scale == 0 ? "" : L("home_luck_number_" + std::to_string(scale));
        // The space is there even without a word, so 999 gives "999 " with a trailing space.
        EXPECT_EQ(StringUtil::getTruncatedNumberString(value), number + (" " + word));
    }
    EXPECT_EQ(StringUtil::getLuckString(365), "365 luck");
    EXPECT_EQ(StringUtil::getLuckString(2.5e6), "2.50 million luck");
}

TEST_F(Utils, AFrenchNumberHasADecimalCommaAndAScaleWordThatAgreesWithItAsShown) {
    device->facts.locale = "fr-FR";
    LocalizationManager::init();
    // The plural follows the number as shown: 1,996,000 is shown as 2 and takes it, while 1,50
    // does not. "Mille" stays unchanged.
    for (const auto& [value, written] : {std::pair{1e6, "1 million"},
                                         {1.5e6, "1,50 million"},
                                         {1'996'000, "2 millions"},
                                         {3e9, "3 milliards"},
                                         {1500, "1,50 mille"},
                                         {1.2e24, "1,20 quadrillion"},
                                         {2.5e27, "2500 quadrillions"}}) {
        EXPECT_EQ(StringUtil::getTruncatedNumberString(value), written);
    }
    EXPECT_EQ(StringUtil::addCommasToNumber(-1'234'567), "-1\u00a0234\u00a0567") << "not to be read as 1.234";
    // "Million" and "milliard" need "de" before the noun, and "mille" does not.
    for (const auto& [value, written] : {std::pair{1.0, "1 chance"},
                                         {1.6, "2 chances"},
                                         {365, "365 chances"},
                                         {36'030, "36,03 mille chances"},
                                         {1.5e6, "1,50 million de chances"},
                                         {3e9, "3 milliards de chances"}}) {
        EXPECT_EQ(StringUtil::getLuckString(value), written);
    }
}

TEST_F(Utils, CommasAreWrittenAndReadBack) {
    // Each row is tried in both directions, so writing and reading must agree on the sign and the
    // commas.
    for (const auto& [value, written] : {std::pair{0.0, "0"},
                                         {999, "999"},
                                         {100'000, "100,000"},
                                         {-1234, "-1,234"},
                                         {1e21, "1,000,000,000,000,000,000,000"}}) {
        EXPECT_EQ(StringUtil::addCommasToNumber(value), written);
        EXPECT_EQ(StringUtil::commaStringToNumber(written), value);
    }
    EXPECT_EQ(StringUtil::commaStringToNumber("7,000 "), 7000);
    // Text without a number gives NaN, so it cannot be taken for a price of 0.
    EXPECT_TRUE(std::isnan(StringUtil::commaStringToNumber("free wonder")));
}

TEST_F(Utils, TheSeededGeneratorIsTheMinimalStandardOne) {
    Rndm& generator = Rndm::instance();
    // The generator is one shared instance, so its seed is set before each check.
    generator.setSeed(1);
    for (int draw = 0; draw < 10'000; ++draw) generator.random();
    EXPECT_EQ(generator.currentSeed(), 1'043'618'065) << "the generator's published check value";
    generator.setSeed(739'806'647);  // Its next state is the highest.
    // Even the highest state must stay below the bound of 3.
    EXPECT_EQ(generator.integer(3), 2);
}

TEST_F(Utils, TheFirstWordFoundInTheMarkerChoosesTheEnvironment) {
    // The order of the search decides, not the order in the text: "prod dev" gives test although
    // "prod" stands first. A line break after the word does no harm.
    for (const auto& [marker, environment] :
         {std::pair{"prod dev", "test"}, {"prod inhouse", "stage"}, {"prod\n", "prod"}, {"", "test"}}) {
        EXPECT_EQ(AppConstants::environmentOfMarker(marker), environment) << marker;
    }
}

TEST_F(Utils, TrimmedJsonLeavesOutEmptyMembers) {
    // Zero, false, null, empty text and empty lists all go. The rule also reaches into objects
    // inside a list, where "h" is dropped and "i" stays.
    const Json value =
        parseJson(R"({"a": 0, "b": "", "c": "x", "d": null, "e": false, "f": [], "g": [{"h": 0, "i": 1}]})").value();
    EXPECT_EQ(JSONUtils::stringifyTrimmed(value), R"({"c":"x","g":[{"i":1}]})");
}

}  // namespace

}  // namespace test
