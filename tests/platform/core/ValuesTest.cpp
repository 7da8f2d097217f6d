/*
 * Checks the helpers that turn outside data into values: numbers, JSON, text, digests, bitmaps and
 * settings. The tests share no fixture or state, and most compare a table of inputs with exact
 * results. Much of it concerns bad input, which has to give a defined result, such as NaN, an
 * empty optional or a message, and not an exception.
 */
#include <gtest/gtest.h>

#include "platform/core/Bitmap.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace test {
namespace {

using namespace platform;

TEST(Numbers, AreWrittenInTheirShortestFormAndReadBack) {
    // Plain digits are used up to just below 1e21 and down to 1e-6; beyond either, an exponent is
    // written.
    const std::pair<double, std::string> cases[] = {
        {15, "15"},      {-0.1, "-0.1"},     {123.456, "123.456"}, {1e20, "100000000000000000000"},
        {1e21, "1e+21"}, {1e-6, "0.000001"}, {2.5e-7, "2.5e-7"},   {HUGE_VAL, "Infinity"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        EXPECT_EQ(textToNumber(text), number);
    }
    EXPECT_EQ(textToNumber(" 0xFF "), 255);
    EXPECT_EQ(textToNumber("1e999"), HUGE_VAL);
    // The whole text must be a number, so a unit or a thousands separator spoils it. Each result
    // needs isnan(), since NaN does not equal even itself.
    for (const char* text : {"12px", "1,000", "nan", "-", "0x", "."})
        EXPECT_TRUE(std::isnan(textToNumber(text))) << text;
}

// In C++ a cast from a double that does not fit the integer type is undefined, so NaN becomes 0
// and large values stop at the limit.
TEST(Numbers, CastsAreGuarded) {
    EXPECT_EQ(truncateToInt(NOT_A_NUMBER), 0);
    EXPECT_EQ(truncateToInt(-1.9), -1);
    EXPECT_EQ(truncateToInt(1e30), INT32_MAX);
    // 2^63 is one more than INT64_MAX, and the limit itself has no exact double, so a comparison
    // with it is easily off by one.
    EXPECT_EQ(truncateToInt64(0x1p63), INT64_MAX);
    // Halves round upwards here, where std::round would give -3.
    EXPECT_EQ(roundToInt(-2.5), -2);
}

TEST(Json, DataOfAnyShapeIsReadByTheLooseRules) {
    const Json data = *parseJson(R"({"null": null, "text": "12", "empty": "", "list": [], "zero": 0.0})");
    // Asking a text for a member gives an absent value instead of throwing, so lookups can be
    // chained. An absent value reads as NaN, but null reads as 0.
    EXPECT_TRUE(std::isnan(toNumber(member(member(data, "text"), "deeper"))));
    EXPECT_EQ(toNumber(member(data, "null")), 0);
    EXPECT_EQ(toInt(member(data, "text")), 12);
    EXPECT_TRUE(hasMember(data, "null"));
    EXPECT_TRUE(isAbsent(element(member(data, "list"), 0)));
    // An empty list is true, unlike an empty text.
    EXPECT_TRUE(truthy(member(data, "list")));
    for (const char* key : {"null", "empty", "zero", "missing"}) EXPECT_FALSE(truthy(member(data, key))) << key;
}

TEST(Json, IsWrittenWithoutFractionsOfWholeNumbersAndWithoutThrowing) {
    const Json data = {{"a", 15.0}, {"b", {NOT_A_NUMBER, 0x1p64, "\xFF"}}, {"c", Json::object()}};
    // NaN has no JSON form and becomes null. 2^64 is 18446744073709551616, but is written with the
    // fewest digits that identify the double, filled up with zeros.
    EXPECT_EQ(stringify(data), "{\"a\":15,\"b\":[null,18446744073709552000,\"\uFFFD\"],\"c\":{}}");
}

TEST(Json, MalformedOrBottomlessTextIsRefused) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string(9999, '[') + std::string(9999, ']')}) {
        EXPECT_FALSE(parseJson(text));
    }
    // The brackets stand inside a string, so they are no nesting. The escaped quote before them
    // must not be taken for the end of that string.
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(9999, '[') + "\""));
}

TEST(Json, BadTextInAStringIsReadAsReplacementCharacters) {
    // The number of replacements depends on the bytes. A sequence that is valid as far as it goes
    // gets one, but C0 can start nothing and ED cannot be followed by A0, so there each byte gets
    // its own.
    const std::pair<std::string, std::string> cases[] = {
        {R"("a\ud800b")", "a\uFFFDb"},                    // A lone high surrogate.
        {R"("a\uDC00b")", "a\uFFFDb"},                    // A lone low surrogate.
        {R"("\ud800\u0041")", "\uFFFDA"},                 // A high surrogate before another escape.
        {R"("\ud800\ud83d\ude00")", "\uFFFD\U0001F600"},  // ... before a pair, which stays.
        {R"("\ud83d")", "\uFFFD"},                        // At the end of the string.
        {R"("\"\ud800\"")", "\"\uFFFD\""},                // Escaped quotes do not end the string.
        {R"("\\ud800 \\\ud800")", "\\ud800 \\\uFFFD"},    // An escaped backslash is no escape's start.
        {"\"a\xFFz\"", "a\uFFFDz"},                       // A byte that UTF-8 never uses.
        {"\"\xC0\xAF\"", "\uFFFD\uFFFD"},                 // An overlong slash.
        {"\"\xE2\x82z\xF0\x9F\x98\"", "\uFFFDz\uFFFD"},   // Sequences cut short: one each.
        {"\"\xED\xA0\x80\"", "\uFFFD\uFFFD\uFFFD"},       // A surrogate written as UTF-8.
        {"\"\x80\xE2\x82\xAC\"", "\uFFFD\u20AC"},         // A stray continuation before the euro.
        {"\"Zo\xC3\xA9 \xF0\x9F\x98\x80 \\ud83d\\ude00\"", "Zo\u00E9 \U0001F600 \U0001F600"},  // Valid text stays.
    };
    for (const auto& [document, read] : cases) {
        const auto value = parseJson(document);
        ASSERT_TRUE(value) << document;
        EXPECT_EQ(*value, read) << document;
        // The explanation has to agree with the parser: text that can be repaired is not reported
        // as an error.
        EXPECT_EQ(whyNotJson(document), "") << document;
    }
    // Keys are repaired like values. The lone surrogate and the bad byte in the last key give one
    // replacement each.
    const auto friends = parseJson("{\"data\":[{\"first_name\":\"B\\udfffb\",\"id\":\"7\"}],\"k\\ud800\xFF\":[1]}");
    ASSERT_TRUE(friends);
    EXPECT_EQ(stringify(*friends), "{\"data\":[{\"first_name\":\"B\uFFFDb\",\"id\":\"7\"}],\"k\uFFFD\uFFFD\":[1]}");
}

TEST(Json, BadTextDoesNotMakeJsonOfWhatIsNot) {
    // A comma is missing between the two strings. The bad escape before it must not hide that
    // mistake or change the message about it.
    const std::string misspelt = "{\"a\": \"\\ud800\" \"b\"}";
    EXPECT_NE(whyNotJson(misspelt).find("expected '}'"), std::string::npos) << whyNotJson(misspelt);
    // A bad byte is replaced only inside a string; elsewhere it is a syntax error, and a string
    // that never closes stays one as well.
    for (const std::string& text : {misspelt, std::string("\xFF"), std::string("[\xFF]"),
                                    std::string("{\"\xFF\": \"\\ud800}"), std::string("\"\\ud80")})
        EXPECT_FALSE(parseJson(text)) << text;
}

TEST(Text, WorksOnCharacters) {
    // A byte that is not valid UTF-8 counts as one character.
    EXPECT_EQ(text::length("Zoé\xFF"), 4);
    EXPECT_EQ(text::substring("Élodie", 0, 2), "Él");
    EXPECT_EQ(text::substring("ab", 5), "");
    using Starts = std::vector<size_t>;
    // The positions count code points. The accent at 3 joins the e, the line feed at 5 joins the
    // carriage return, 6 to 8 are one joined emoji, and 9 and 10 form one flag.
    EXPECT_EQ(text::clusterStarts(U"Zoe\u0308\r\n\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7!"),
              (Starts{0, 1, 2, 4, 6, 9, 11}));
    EXPECT_EQ(text::clusterStarts(U""), Starts{});
    EXPECT_EQ(text::toUpper("cœur brisé"), "CŒUR BRISÉ");
    // The second argument lists the punctuation to leave alone, so dots and slashes are encoded
    // here.
    EXPECT_EQ(text::percentEncode("../é", "_-"), "%2E%2E%2F%C3%A9");
    EXPECT_EQ(text::percentEncode("a_b-c d", "_-"), "a_b-c%20d");
    // Malformed or cut off escapes stay as they are.
    EXPECT_EQ(text::percentDecode("%C3%A9%zz%4"), "é%zz%4");
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Bitmap, SurvivesPngButNotTruncationOrAHugeSize) {
    Bitmap bitmap(3, 2, 0xFF102030);
    bitmap.setPixel(2, 1, 0x80FF0000);
    const std::string png = bitmap.encodePng();
    EXPECT_EQ(Bitmap::decode(png).value().pixels, bitmap.pixels);
    EXPECT_FALSE(Bitmap::decode(png.substr(0, png.size() / 2)));
    // The size limit is applied when decoding; encoding a bitmap one pixel too wide still works.
    EXPECT_FALSE(Bitmap::decode(Bitmap(Bitmap::MAX_SIDE + 1, 1).encodePng()));
}

TEST(Settings, AddressesAreNormalisedAndMistakesAreNamed) {
    // The result holds either the settings or the text of the problem, and std::get throws if it
    // is the other one. The trailing slash of the address is dropped.
    const auto read = std::get<Settings>(Settings::parse(R"({"graphApi": "https://g.test/", "debugAccounts": ["7"]})"));
    EXPECT_EQ(read.graphApi, "https://g.test");
    EXPECT_EQ(std::get<Settings>(Settings::parse(stringify(read.toJson()))).debugAccounts,
              std::vector<std::string>{"7"});

    const std::pair<std::string, std::string> mistakes[] = {
        {"[]", "it is not a JSON object"},
        {R"({"graphAPI": ""})", R"("graphAPI" is not a setting)"},
        {R"({"appStoreId": 5})", R"("appStoreId" must be a text)"},
        {R"({"helpDesk": "file:///etc"})", R"("helpDesk" must be an http or https address)"},
        {R"({"debugAccounts": [7]})", R"("debugAccounts" must be a list of texts)"}};
    for (const auto& [document, problem] : mistakes)
        EXPECT_EQ(std::get<std::string>(Settings::parse(document)), problem);
}

}  // namespace
}  // namespace test
